/*
 * Checks the order in which a tutorial starts and stops its steps, and when the service accepts
 * the stored tutorial records. The first test has steps write their calls into a shared list, and
 * the second supplies records through a repository registered with a locator.
 */
#include "engine/core/waits.h"
#include "framework/core/dependencies/dependency_locator.h"
#include "framework/tutorials/tutorial_service.h"
#include "framework/tutorials/tutorial_settings.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Framework::Tutorials;
using namespace Framework::Tutorials::Data;
using namespace Framework::Tutorials::Settings;
using testing::ElementsAre;

namespace {

using Notes = std::vector<std::string>;

// Takes part in both the plain and the asynchronous initialisation, so one step shows how the two
// interleave. It is also switched off twice, and the one DeInitialize notes both calls.
struct TwofoldStep : Object,
                     ITutorialStep,
                     IInitializable<ITutorialContext>,
                     IInitializeWithContextAsync<ITutorialContext> {
    TwofoldStep(int index, Notes& notes) : Index(index), Calls(notes) {}

    Task<> InitializeAsync(Ref<ITutorialContext>) override {
        Note("begin");
        // Gives up the frame between the two notes. If the tutorial waited for one step before
        // starting the next, end 0 would come before begin 1.
        co_await NextFrame();
        Note("end");
    }
    void Initialize(Ref<ITutorialContext>) override { Note("plain"); }
    void DeInitialize() override { Note("off"); }
    void Note(std::string_view call) { Calls.push_back(fmt::format("{} {}", call, Index)); }

    int Index;
    // Refers to the list of the test, which must outlive the steps and their settings.
    Notes& Calls;
};

struct TwofoldStepSettings : TutorialStepSettings {
    explicit TwofoldStepSettings(Notes& notes) : Calls(notes) {}
    std::shared_ptr<ITutorialStep> CreateStep(int index) override {
        return std::make_shared<TwofoldStep>(index, Calls);
    }

    Notes& Calls;
};

struct Repository : Object, ITutorialDataRepository {
    // Returns a copy, so what a caller does with it leaves Records as the test set them.
    TutorialsDataCollection Load() override { return Records; }

    TutorialsDataCollection Records;
};

using TutorialModel = Testing::EngineTest;

TEST_F(TutorialModel, StepsAreInitialisedInOrderAndWaitSideBySide) {
    Notes calls;
    const auto first = std::make_shared<TwofoldStepSettings>(calls);
    const auto second = std::make_shared<TwofoldStepSettings>(calls);
    first->SetGuid(Guid::NewGuid());
    second->SetGuid(Guid::NewGuid());
    const auto settings = std::make_shared<TutorialSettings>();
    settings->SetSettings({first, second});

    const auto tutorial = std::dynamic_pointer_cast<Tutorial>(settings->CreateTutorial());
    Await(tutorial->InitializeAsync(nullptr));
    EXPECT_THAT(calls, ElementsAre("begin 0", "plain 0", "begin 1", "plain 1", "end 0", "end 1"));

    calls.clear();
    tutorial->DeInitialize();
    EXPECT_THAT(calls, ElementsAre("off 0", "off 0", "off 1", "off 1"));
}

TEST_F(TutorialModel, EachActivationNeedsARepositoryAndRecordsWithDistinctIds) {
    const auto locator = std::make_shared<DependencyLocator>();
    const auto context = std::make_shared<LocatorContext>(locator);
    const auto service = std::make_shared<TutorialService>();
    service->Initialize(context);
    // No repository is registered yet, and the failure surfaces when the result of the task is
    // read.
    EXPECT_THROW(service->Activate(nullptr).Result(), DeadReference);

    const auto repository = std::make_shared<Repository>();
    repository->Records.Tutorials = {{"Shop"}, {"Skins"}};
    locator->Register(repository);
    service->Initialize(context);
    EXPECT_NO_THROW(service->Activate(nullptr).Result());
    // Activating again with the same records is no repetition: IDs have to differ within one load.
    EXPECT_NO_THROW(service->Activate(nullptr).Result());

    // The service is not initialised again, so the refusal shows that the records are loaded anew
    // on activation.
    repository->Records.Tutorials.push_back({"Shop"});
    EXPECT_THROW(service->Activate(nullptr).Result(), std::invalid_argument);
}

} // namespace
