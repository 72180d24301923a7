#include "framework/commands/command.h"

#include "engine/core/type_name.h"
#include "engine/runtime/format.h"

#include <exception>
#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::Framework::Commands {

Command::Command(int priority, std::vector<HashString> categories, bool repeatable, bool blocking, bool important)
    : m_Priority(priority),
      m_Categories(std::move(categories)),
      m_Repeatable(repeatable),
      m_Blocking(blocking),
      m_Important(important) {}

void Command::SetContexts(const Ref<ILocator>& locator) {
    OnSetContexts(locator);

    if (auto* condition = dynamic_cast<Conditions::Condition*>(m_Condition.get()))
        condition->SetContexts(locator);
    if (auto* initializable = dynamic_cast<IInitializable<IContext>*>(m_Condition.get())) {
        m_ConditionContext = std::make_shared<CommandsContext>(locator);
        initializable->Initialize(m_ConditionContext);
    }
    if (m_DisposeCondition)
        m_DisposeCondition->SetContexts(locator);
}

void Command::PrepareCondition() {
    if (auto* prepearable = dynamic_cast<::Conditions::IPrepearable*>(m_Condition.get()))
        prepearable->Prepare();
    if (m_DisposeCondition)
        m_DisposeCondition->Prepare();
}

void Command::Execute(const HashString& category, Delegate<HashString> action) {
    m_StartedFromCategory = category;
    m_OnFinishAction = std::move(action);
    OnExecute();
}

void Command::Finish() {
    std::exchange(m_OnFinishAction, nullptr)(m_StartedFromCategory);
}

Task<> Command::AwaitAndFinish(Task<> routine) {
    try {
        co_await routine;
    } catch (const TaskCancelled&) {
        // A cancelled routine has ended as well, and that is no failure.
    } catch (...) {
        ReportUnobservedException(std::current_exception());
    }
    Finish();
}

std::string Command::ToString() const {
    std::string categories;
    for (const HashString& category : m_Categories)
        categories += (&category == &m_Categories.front() ? "" : ",") + category.ToString();
    return Format("{0}_P{1}_C{2}_R{3}_B{4}", TypeName(typeid(*this)), m_Priority, categories, m_Repeatable, m_Blocking);
}

} // namespace Orvalis::Framework::Commands
