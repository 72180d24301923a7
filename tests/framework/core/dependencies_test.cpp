/*
 * Checks typed lookup, the staged service lifecycle, ownership, the runtime data delivery and the
 * lasting user id. Service implements the lifecycle interfaces and writes each step under its name
 * to Global<Calls>, which TakeCalls reads and empties. Enrolled services take part in
 * initialisation, start, activation, updates and teardown, while one that is merely registered
 * hears of none of them. The tests call the manager's steps by hand and let the awaitable parts
 * advance with Await or Step.
 */
#include "engine/core/globals.h"
#include "engine/core/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/core/dependencies/dependency_manager.h"
#include "framework/core/dependencies/runtime_data_delivery.h"
#include "framework/core/services/id_service.h"
#include "support/engine_test.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsFalse;
using testing::IsTrue;
using testing::ThrowsMessage;

namespace {

using Calls = std::vector<std::string>;

/// Takes part in every step of the lifecycle; each awaitable step lasts a frame.
struct Service : Object,
                 IInitializable<>,
                 IInitializeWithContextAsync<>,
                 IStarteable,
                 IStarteableAsync,
                 IUpdateable,
                 IActivate,
                 IApplicationState {
    explicit Service(std::string name) { SetName(std::move(name)); }

    void Initialize(Ref<IContext>) override { Note("init"); }
    Task<> InitializeAsync(Ref<IContext>) override { return Take("load"); }
    void DeInitialize() override { Note("deinit"); }
    void OnStart() override { Note("start"); }
    Task<> OnStartAsync() override { return Take("warm"); }
    void OnUpdate() override { Note("update"); }
    Task<> Activate(std::shared_ptr<RuntimeDataDelivery>) override { return Take("activate"); }
    void DeActivate() override { Note("deactivate"); }
    void ApplicationPause(bool) override { Note("pause"); }
    void ApplicationFocus(bool) override { Note("focus"); }

    void Note(const std::string& step) const { Global<Calls>().push_back(Name() + " " + step); }
    // Logs the step, waits a frame, then throws or logs the end. The text is taken by value
    // because the coroutine outlives the call: a reference to the temporary made from "load" would
    // dangle after the wait.
    Task<> Take(std::string step) {
        Note(step);
        co_await NextFrame();
        if (Fails)
            throw std::runtime_error("broken");
        Note(step + " done");
    }

    // Read after the wait, so an awaitable step fails a frame after it began and its opening entry
    // is still logged.
    bool Fails = false;
};

class DependenciesTest : public Testing::EngineTest {
protected:
    static Calls TakeCalls() { return std::exchange(Global<Calls>(), {}); }

    // Declared before the manager, since members are initialised in declaration order and the
    // manager's initialiser uses the context.
    std::shared_ptr<LocatorContext> m_Context = std::make_shared<LocatorContext>();
    std::shared_ptr<DependencyManager> m_Manager = std::make_shared<DependencyManager>(m_Context);
    std::shared_ptr<Service> m_A = std::make_shared<Service>("a");
    std::shared_ptr<Service> m_B = std::make_shared<Service>("b");
};

TEST_F(DependenciesTest, LookupsFollowRegistrationOrderAndSkipTheDestroyed) {
    // Refs do not keep their object alive, so resetting m_A below destroys it although it is
    // listed twice here. The duplicate is kept as an entry of its own.
    m_Manager->Register({Ref(m_A), Ref(m_B), Ref(m_A)});
    EXPECT_EQ(m_Manager->Get<IUpdateable>(), Ref(m_A));
    EXPECT_THAT(m_Manager->GetAll<Service>(), ElementsAre(Ref(m_A), Ref(m_B), Ref(m_A)));
    EXPECT_FALSE(m_Manager->Get<IIdService>());
    // When nothing of the type is registered, the flag decides whether the result tests true or
    // false.
    EXPECT_TRUE(m_Manager->GetAll<IIdService>(true));
    EXPECT_FALSE(m_Manager->GetAll<IIdService>(false));

    m_A.reset();
    EXPECT_EQ(m_Manager->Get<IUpdateable>(), Ref(m_B));
    // Get passes over the destroyed service, but GetAll keeps its places as empty references.
    // Callers must test each element before using it.
    EXPECT_THAT(m_Manager->GetAll<Object>(), ElementsAre(IsFalse(), IsTrue(), IsFalse()));
}

TEST_F(DependenciesTest, ALocatorCanHideADependencysOwnClass) {
    // Passing false leaves out the entry for the concrete class; the interfaces and the Object
    // base can still be looked up.
    DependencyLocator locator(false);
    locator.Register(m_A);
    EXPECT_FALSE(locator.Has<Service>());
    EXPECT_TRUE(locator.Has<IActivate>());
    EXPECT_TRUE(locator.Has<Object>());
}

TEST_F(DependenciesTest, TheLifecycleRunsInRegistrationOrder) {
    m_Manager->Register(std::make_shared<Service>("only filed"));
    m_Manager->Enroll({m_A, m_B});

    Await(m_Manager->Initialize());
    // The synchronous step finishes for both services before any loading begins. The loads then
    // overlap: "b load" comes before "a load done".
    EXPECT_THAT(TakeCalls(), ElementsAre("a init", "b init", "a load", "b load", "a load done", "b load done"));

    const Task<> start = m_Manager->Start();
    // Start is still waiting here, so this update reaches no service. The single pair of update
    // entries below comes from the call after Await.
    m_Manager->OnUpdate();
    Await(start);
    m_Manager->OnUpdate();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a warm", "b warm", "a warm done", "b warm done",
                                         "a update", "b update"));

    Await(m_Manager->Activate(nullptr));
    // Activation is sequential, unlike loading and warming: b begins only when a is done.
    EXPECT_THAT(TakeCalls(), ElementsAre("a activate", "a activate done", "b activate", "b activate done"));

    m_Manager->DeInitialize();
    m_Manager->OnUpdate();
    m_Manager->DeActivate();
    m_Manager->ApplicationPause(true);
    // DeInitialize passes over the services twice, so a service must bear a second call.
    // Afterwards updates no longer arrive, but deactivation and pause still do.
    EXPECT_THAT(TakeCalls(), ElementsAre("a deinit", "b deinit", "a deinit", "b deinit", "a deactivate", "b deactivate",
                                         "a pause", "b pause"));
}

TEST_F(DependenciesTest, AnUnfinishedOrFailedInitialisationBarsStart) {
    m_A->Fails = true;
    m_Manager->Enroll({m_A});
    // The task is kept and not awaited, because the first round below needs an initialisation that
    // is still running.
    const Task<> init = m_Manager->Initialize();

    for (const bool failed : {false, true}) {
        EXPECT_EQ(init.HasFailed(), failed);
        EXPECT_THAT([&] { m_Manager->Start().Result(); },
                    ThrowsMessage<std::logic_error>("Start is called too early!!! Wait for init to finish!!!"));
        // Lets the load get past its one-frame wait and throw, so that the second round sees a
        // failed initialisation. Start refuses both states with the same message.
        Step(2);
    }
    // The original error stays with the initialisation task; Start reports only that it came too
    // early.
    EXPECT_THROW(init.Result(), std::runtime_error);
}

// As when the game quits during its start-up: every service that was initialised, or whose initialisation began, ends.
TEST_F(DependenciesTest, DeInitializingAnUnfinishedInitialisationEndsWhatBegan) {
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "after it failed" : "while it runs");
        const auto manager = std::make_shared<DependencyManager>(m_Context);
        const auto a = std::make_shared<Service>("a");
        a->Fails = failed;
        manager->Enroll({a, std::make_shared<Service>("b")});
        const Task<> init = manager->Initialize();
        if (failed)
            Step(2);
        EXPECT_EQ(init.HasFailed(), failed);
        // Drops the entries made by the initialisation, so that the next check sees the teardown
        // alone.
        TakeCalls();

        manager->DeInitialize();
        EXPECT_THAT(TakeCalls(), ElementsAre("a deinit", "b deinit", "a deinit", "b deinit"));
        // In the running case the loads finish only now, after the teardown. Their completion must
        // not make Start acceptable.
        Step(2);
        EXPECT_THAT([&] { manager->Start().Result(); }, ThrowsMessage<std::logic_error>(HasSubstr("too early")));
        manager->OnUpdate();
        // The late loads may still log their end, but an update entry would fail the match. After
        // a failure the list may be empty, which Each accepts.
        EXPECT_THAT(TakeCalls(), testing::Each(HasSubstr("load done"))) << "no service is updated";
        if (failed)
            EXPECT_THROW(init.Result(), std::runtime_error);
    }
}

TEST_F(DependenciesTest, AManagerDestroysOnlyTheServicesThatItOwns) {
    // The shared pointer hands over ownership, while the Ref only borrows b.
    m_Manager->Enroll({m_A, Ref(m_B)});
    m_Manager.reset();
    // The fixture still holds a's memory, so the object can be asked; being destroyed is a state
    // separate from being freed.
    EXPECT_TRUE(m_A->IsDestroyed());
    EXPECT_FALSE(m_B->IsDestroyed());
}

TEST_F(DependenciesTest, ADeliveryRefusesASecondObjectOfOneClass) {
    RuntimeDataDelivery delivery;
    // a and b have the same class, so b is refused. The context and a, added before it, stay: the
    // call is not rolled back, and the count is 2.
    EXPECT_THROW(delivery.Register({m_Context, m_A, m_B}), std::invalid_argument);
    EXPECT_EQ(delivery.Count(), 2u);
}

TEST_F(DependenciesTest, TheFirstDeviceIdStaysTheUserId) {
    const auto device = std::make_shared<VirtualDevice>();
    Install<IDevice>(device);

    IdService service;
    device->Id = "";
    // An empty id is returned but not kept; otherwise "first" could not take its place below.
    EXPECT_EQ(service.VelmorId(), "");
    device->Id = "first";
    EXPECT_EQ(service.VelmorId(), "first");
    EXPECT_EQ(Preferences::GetString("an_vid_gvMygD"), "first");

    device->Id = "second";
    // A new service has no memory of its own, so "first" can only come from the preferences, which
    // win over the device's present id.
    EXPECT_EQ(IdService().VelmorId(), "first");
}

} // namespace
