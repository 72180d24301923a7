#include "framework/gameloop/base_scene.h"

#include <utility>

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::GameLoop {

Task<> BaseScene::Initialize(Ref<IContext> gameContext) {
    ConstructContextAndLocator(gameContext);
    co_await m_ServiceManager->Initialize();
    co_await m_ServiceManager->Start();
}

Task<> BaseScene::Activate(std::shared_ptr<RuntimeDataDelivery> dataDelivery) {
    return m_ServiceManager->Activate(std::move(dataDelivery));
}

void BaseScene::ConstructContextAndLocator(const Ref<IContext>& gameContext) {
    m_Context = std::make_shared<SceneContext>();
    const auto manager = std::make_shared<DependencyManager>(m_Context);
    m_ServiceManager = manager;
    m_Context->SetLocator(manager);

    for (const Ref<Object>& service : gameContext->Locator()->GetAll<Object>())
        manager->Register(service);
    manager->Enroll(RegisterServices());
}

void BaseScene::Update() {
    if (m_ServiceManager)
        m_ServiceManager->OnUpdate();
}

} // namespace Orvalis::GameLoop
