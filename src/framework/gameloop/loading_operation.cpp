#include "framework/gameloop/loading_operation.h"

using namespace Engine;
using namespace Quenwick::Core::Jobs;

namespace Orvalis::GameLoop {

Task<> JobQueueOperation::Execute() {
    co_await m_JobProcessor->Execute(m_LoadQueue);
    ResetLoader(false);
}

void JobQueueOperation::ResetLoader(bool /*fullReset*/) {
    m_LoadQueue->clear();
    m_JobProcessor->CleanUp();
}

void JobQueueOperation::SetProgressInfo(Ref<IJobProgressInfo> jobProgressBarWidget) {
    m_JobProcessor->SetProgressInfo(std::move(jobProgressBarWidget));
}

} // namespace Orvalis::GameLoop
