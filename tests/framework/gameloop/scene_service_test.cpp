#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "framework/gameloop/scene_service.h"
#include "framework/settings/short_guid.h"
#include "support/engine_test.h"
#include "support/settings_assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Framework::Core;
using namespace Orvalis::GameLoop;
using namespace Orvalis::Settings::GameLoop;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::ThrowsMessage;

namespace {

using Calls = std::vector<std::string>;

struct SceneCatalogue : Quenwick::Settings::BaseSettingsManager {
    void OnInitialize() override { ConstructSettings<SceneSettingsCollection>("Scenes"); }
};

/// Notes its hooks under the name of its scene.
struct NotingScene : BaseScene {
    Task<> Initialize(Ref<IContext> context) override { return Note("init"), BaseScene::Initialize(context); }
    void DeInitialize() override { Note("deinit"); }
    Task<> StartScene() override { return Note("start"), Task<>(); }
    void FinishScene() override { Note("finish"); }
    Task<> Activate(std::shared_ptr<RuntimeDataDelivery> delivery) override {
        return Note(delivery->Count() > 0 ? "on with data" : "on"), Task<>();
    }
    void DeActivate() override { Note("off"); }
    void OnDestroy() override { Note("gone"); }

    void Note(const std::string& hook) const {
        Global<Calls>().push_back(GetGameObject()->GetScene()->Name() + " " + hook);
    }
};

/// A loading scene that never withdraws its display.
struct BarScene : NotingScene, Quenwick::Core::Jobs::IJobProgressInfo {
    Task<> Activate(std::shared_ptr<RuntimeDataDelivery>) override {
        m_Context->Locator()->Get<ISceneLoadingInfo>()->SetProgressInfo(this);
        return Note("on"), Task<>();
    }
    void OnProgressChange(float progress) override {
        auto& percentages = Global<std::vector<int>>();
        if (percentages.empty() || percentages.back() != RoundToInt(progress * 100))
            percentages.push_back(RoundToInt(progress * 100));
    }
};

class SceneServiceTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        RegisterTypes<SceneCatalogue, NotingScene, BarScene>();
        RegisterSceneSettingsTypes();
        AddScene("Bar", "BarScene");
        for (const char* name : {"First", "A", "B"})
            AddScene(name, "NotingScene");
        AddScene("Kept", "NotingScene", true);
        AddScene("Rootless", nullptr);
        Testing::AddSettings("SettingsManager", "SceneCatalogue", "Catalogue");
        AddAsset("Settings/Scenes", fmt::format(R"({{"type": "SceneSettingsCollection", "ID": "{}",
            "K": ["Bar", "First", "A", "B", "Kept", "Rootless"]}})",
                                                Testing::IdText("Scenes")));
        SceneCatalogue::LoadSetting(0);

        m_Locator->Register(Ref(m_Service));
        m_Service->Initialize(m_Context, 8);
        const auto first = std::make_shared<LoadedSceneContext>(Id("First"));
        first->Scene = Scenes::Load("First");
        Await(m_Service->RegisterLoadedScene(first));
        Await(m_Service->SceneInit(first));
        Await(m_Service->StartScene(first));
        Await(m_Service->ActivateScene(first));
        EXPECT_THAT(Settle(), ElementsAre("First init", "First start", "First on"));
    }

    static SceneSettingId Id(const std::string& name) { return SceneSettingId(Testing::GuidNamed(name)); }

    static void AddScene(const std::string& name, const char* root, bool keep = false) {
        const std::string components = root ? fmt::format(R"("{}": {{}})", root) : "";
        AddAsset("Scenes/" + name,
                 R"({"children": {"Hidden": {"active": false}, "Root": {"components": {)" + components + "}}}}");
        AddAsset("Settings/Scenes/" + name,
                 fmt::format(R"({{"type": "SceneSetting", "ID": "{}", "SceneName": "{}", "LoadingScene": "{}",
                                  "KeepLoadedInCache": {}}})",
                             Testing::IdText(name), name, Testing::IdText("Bar"), keep));
    }

    /// The hooks called since the last time, once the running operation has done its work.
    Calls Settle() {
        Step(20);
        return std::exchange(Global<Calls>(), {});
    }
    /// The same, without those of the loading scene.
    Calls SettleBehindBar() {
        Calls calls = Settle();
        std::erase_if(calls, [](const std::string& call) { return call.starts_with("Bar"); });
        return calls;
    }
    Calls Load(const std::string& name, LoadingType type = LoadingType::Additive) {
        m_Service->LoadScene(Id(name), type);
        return SettleBehindBar();
    }
    static std::vector<bool> RootSwitches(const std::string& scene) {
        std::vector<bool> switches;
        for (const Ref<GameObject>& root : Scenes::Find(scene)->RootObjects())
            switches.push_back(root->IsActiveSelf());
        return switches;
    }

    std::shared_ptr<DependencyLocator> m_Locator = std::make_shared<DependencyLocator>();
    std::shared_ptr<LocatorContext> m_Context = std::make_shared<LocatorContext>(m_Locator);
    std::shared_ptr<SceneService> m_Service = std::make_shared<SceneService>();
};

TEST_F(SceneServiceTest, ASingleLoadReplacesTheSceneBehindTheLoadingScene) {
    m_Service->LoadScene(Id("A"), LoadingType::Single, {std::make_shared<Object>()});
    EXPECT_THAT(Settle(), ElementsAre("Bar init", "Bar start", "Bar on", "First off", "First finish", "First deinit",
                                      "First gone", "A init", "A on with data", "A start", "Bar off", "Bar finish",
                                      "Bar deinit", "Bar gone"));
    EXPECT_EQ(Scenes::Active(), Scenes::Find("A"));

    const auto& percentages = Global<std::vector<int>>();
    EXPECT_THAT(percentages, IsSupersetOf({10, 20, 30, 40, 70, 80, 90, 100}));
    EXPECT_EQ(percentages.front(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(percentages));
}

TEST_F(SceneServiceTest, ASingleLoadUnloadsTheWholeStackFromTheTopEvenIfCached) {
    Load("Kept");
    EXPECT_THAT(Load("A", LoadingType::Single),
                ElementsAre("Kept off", "Kept finish", "Kept deinit", "Kept gone", "First finish", "First deinit",
                            "First gone", "A init", "A on", "A start"));
}

TEST_F(SceneServiceTest, ClosingAnAdditiveSceneBringsBackTheOneUnderIt) {
    const auto operation = m_Service->LoadScene(Id("A"), LoadingType::Additive);
    const auto left = operation->WaitForSceneDeActivate();
    EXPECT_EQ(Await(operation->WaitForSceneActivate()).As<Component>()->GetGameObject()->GetScene()->Name(), "A");
    EXPECT_THAT(SettleBehindBar(), ElementsAre("First off", "A init", "A on", "A start"));
    EXPECT_THAT(RootSwitches("First"), ElementsAre(false, false));
    EXPECT_FALSE(left.IsDone());

    m_Service->CloseTopScene();
    EXPECT_THAT(SettleBehindBar(), ElementsAre("A off", "A finish", "A deinit", "A gone", "First on"));
    EXPECT_THAT(RootSwitches("First"), ElementsAre(false, true));
    EXPECT_TRUE(left.IsDone());
}

TEST_F(SceneServiceTest, ACachedSceneIsOnlyActivatedAgain) {
    Load("Kept");
    m_Service->CloseTopScene();
    EXPECT_THAT(SettleBehindBar(), ElementsAre("Kept off", "First on"));
    EXPECT_THAT(Load("Kept"), ElementsAre("First off", "Kept on"));
}

TEST_F(SceneServiceTest, ASceneUnderTheTopClosesWithoutALoadingScene) {
    Load("A");
    Load("B");
    Await(m_Service->CloseScene(Id("A")));
    EXPECT_THAT(Settle(), ElementsAre("A finish", "A deinit", "A gone"));
    EXPECT_TRUE(m_Service->IsSceneOnStack(Id("B")));
}

TEST_F(SceneServiceTest, MisuseIsRefusedAndChangesNothing) {
    EXPECT_THAT([&] { Load("First"); }, ThrowsMessage<std::logic_error>("Scene First is already loaded on stack!"));
    EXPECT_THROW(Load("A", static_cast<LoadingType>(2)), std::out_of_range);
    EXPECT_THAT([&] { Await(m_Service->CloseScene(Id("A"))); },
                ThrowsMessage<std::logic_error>("Scene A is not on stack!!!"));

    m_Service->CloseTopScene();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no scene is not on stack!!!")));
    EXPECT_THAT(Settle(), IsEmpty());
}

TEST_F(SceneServiceTest, ASceneWithoutARootOrAMalformedOneEndsTheLaunch) {
    Load("Rootless");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Scene object is missing in scene!!!")));
    EXPECT_THAT(LaunchFailure(), Optional(HasSubstr("Scene object is missing in scene!!!")));

    AddAsset("Scenes/A", R"({"children": {"Root": {"components": {"Nonsense": {}}}}})");
    Load("A");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(Scenes/A.json:1: "Nonsense")")));
}

} // namespace
