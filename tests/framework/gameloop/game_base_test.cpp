#include "engine/core/waits.h"
#include "framework/gameloop/game_base.h"
#include "support/engine_test.h"

#include <memory>
#include <stdexcept>

using namespace Engine;
using namespace Framework::Core;
using namespace Orvalis::Game;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Service : Object, IInitializeWithContextAsync<>, IUpdateable, IApplicationState {
    Task<> InitializeAsync(Ref<IContext>) override {
        co_await WaitUntil([this] { return Ready; });
    }
    void DeInitialize() override { DeInitialized = true; }
    void OnUpdate() override { ++Updates; }
    void ApplicationPause(bool pause) override { Paused = pause; }
    void ApplicationFocus(bool) override {}

    bool Ready = true;
    bool DeInitialized = false;
    bool Paused = false;
    int Updates = 0;
};

struct Root : GameBase {
    Task<> InitFlow() override {
        m_Context = Context;
        ConstructContext();
        co_await ConstructServices();
        co_await m_ServiceManager->Start();
        co_await Delay(1);
        if (Fails)
            throw std::runtime_error("no save file");
    }
    Dependencies GetServices() override { return {TheService}; }
    void LocatorToContext(const Ref<ILocator>& locator) override { Context->SetLocator(locator); }

    std::shared_ptr<GameContext> Context = std::make_shared<GameContext>();
    std::shared_ptr<Service> TheService = std::make_shared<Service>();
    bool Fails = false;
};

class GameBaseTest : public Testing::EngineTest {
protected:
    Ref<Root> m_Root = GameObject::Create("Game")->AddComponent<Root>();
    std::shared_ptr<Service> m_Service = m_Root->TheService;
};

TEST_F(GameBaseTest, ServicesAreUpdatedOnlyOnceTheWholeFlowHasCompleted) {
    RunFor(0.9);
    EXPECT_EQ(m_Service->Updates, 0);
    RunFor(0.2);
    EXPECT_GT(m_Service->Updates, 0);

    Shutdown();
    EXPECT_TRUE(m_Service->DeInitialized);
}

TEST_F(GameBaseTest, AFailedFlowIsReportedOnceAndPausesStillArrive) {
    m_Root->Fails = true;
    RunFor(3);
    Application::SetPaused(true);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no save file")));
    EXPECT_EQ(m_Service->Updates, 0);
    EXPECT_TRUE(m_Service->Paused);
}

TEST_F(GameBaseTest, QuittingDuringStartUpEndsTheServicesThatBegan) {
    m_Service->Ready = false;
    Step();
    Shutdown();

    EXPECT_TRUE(m_Service->DeInitialized);
    EXPECT_EQ(m_Service.use_count(), 1);
}

} // namespace
