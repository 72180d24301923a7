#include "framework/gameloop/game_base.h"

#include "engine/scene/scene.h"

using namespace Engine;
using namespace Orvalis::Framework::Core;

namespace Orvalis::Game {

void GameBase::ConstructContext() {
    const auto manager = std::make_shared<DependencyManager>(m_Context);
    m_ServiceManager = manager;
    LocatorToContext(manager);
}

Task<> GameBase::ConstructServices() {
    m_ServiceManager->Enroll(GetServices());
    co_await m_ServiceManager->Initialize();
}

void GameBase::Awake() {
    Scenes::KeepAcrossScenes(GetGameObject());
}

void GameBase::Start() {
    StartFlow().Require();
}

Task<> GameBase::StartFlow() {
    const auto loader = std::make_shared<GameLoader>();
    RegisterJobs(*loader);
    co_await loader->Execute();
    co_await InitFlow();
    m_Started = true;
}

void GameBase::Update() {
    if (m_Started && m_ServiceManager)
        m_ServiceManager->OnUpdate();
}

void GameBase::OnApplicationPause(bool paused) {
    if (m_ServiceManager)
        m_ServiceManager->ApplicationPause(paused);
}

void GameBase::OnApplicationFocus(bool focused) {
    if (m_ServiceManager)
        m_ServiceManager->ApplicationFocus(focused);
}

void GameBase::OnDestroy() {
    if (m_ServiceManager)
        m_ServiceManager->DeInitialize();
}

} // namespace Orvalis::Game
