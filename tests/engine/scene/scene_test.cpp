/*
 * Checks the life of scene objects: the order of hooks, errors in hooks, copying, parenting,
 * rectangles, and scenes that load and unload over frames. Objects are spawned from JSON, and a
 * Witness component writes each hook into a global journal. The tests step frames and take the
 * journal between actions, so each expectation covers just what happened since the last take.
 */
#include "engine/core/globals.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene.h"
#include "engine/serialization/codecs.h"
#include "support/engine_test.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Lives in Global rather than in the fixture, so that components and the scene callback can write
// to it without holding a reference to the test.
struct Journal {
    std::vector<std::string> Lines;
};

/// Notes each of its hooks, and throws from the one that it is told to.
class Witness : public Component {
public:
    Ref<Witness> Partner;
    std::string FailsIn;

    // These keys are the ones used in the JSON below. Instantiate has to carry the same fields
    // over to a copy.
    void Fields(FieldList& fields) override {
        fields.Add("partner", Partner);
        fields.Add("failsIn", FailsIn);
    }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    // Tells whether the partner was still alive at this moment, which depends on when references
    // to destroyed objects turn empty.
    void OnDestroy() override { Note(Partner ? "OnDestroy+partner" : "OnDestroy"); }
    void OnApplicationPause(bool) override { Note("Pause"); }

    // Writes the line before it throws, so a failing hook still appears in the journal.
    void Note(const std::string& hook) {
        Global<Journal>().Lines.push_back(Name() + "." + hook);
        if (hook == FailsIn)
            throw std::runtime_error("broken");
    }
};

class SceneTest : public Testing::EngineTest {
protected:
    // Has to come before a Spawn whose JSON names the Witness type.
    SceneTest() { RegisterTypes<Witness>(); }

    // Moves the lines out and leaves an empty journal for the next check.
    static std::vector<std::string> TakeJournal() { return std::exchange(Global<Journal>().Lines, {}); }

    // B names A as its partner, and the loader turns that name into a reference to A's Witness.
    Ref<GameObject> SpawnPair() {
        return Spawn(R"({"children": {
            "A": {"components": {"Witness": {}}},
            "B": {"components": {"Witness": {"partner": "A"}}}}})");
    }
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST_F(SceneTest, HooksRunInOrderAndFollowTheHierarchy) {
    const auto pair = SpawnPair();
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"));
    Step();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));

    // The objects are disabled at once and miss the step. Pausing does not reach them while they
    // are inactive, so the two Pause lines come from SetPaused(false). Enabling them again brings
    // no second Awake or Start.
    pair->SetActive(false);
    Step();
    Application::SetPaused(true);
    pair->SetActive(true);
    Application::SetPaused(false);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable", "A.Pause", "B.Pause"));

    // Destroy takes effect at the end of the frame, so both objects still get their updates in
    // this step. A's OnDestroy runs before B's, yet B still sees its partner: references turn
    // empty after the hooks have run.
    Destroy(pair);
    Step();
    EXPECT_FALSE(pair);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable",
                                           "B.OnDisable", "A.OnDestroy", "B.OnDestroy+partner"));
}

TEST_F(SceneTest, ObjectThatWasNeverActiveGetsNoHooks) {
    DestroyImmediate(Spawn(R"({"active": false, "components": {"Witness": {}}})"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(SceneTest, ExceptionFromOneHookDoesNotStopTheFrame) {
    SpawnPair()->GetComponentInChildren<Witness>()->FailsIn = "Update";
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("Witness.Update of \"A\": broken"));
    EXPECT_THAT(TakeJournal(), testing::Contains("B.Update"));

    // One that fails in every frame is written a few times, and then counted.
    Step(1000);
    // There are 1001 failures: one from the first step and 1000 from the second. One message was
    // taken above and four are taken here, which leaves 996 for Shutdown to report.
    EXPECT_THAT(TakeErrors(), testing::SizeIs(4));
    Shutdown();
    EXPECT_THAT(TakeErrors(), ElementsAre("996 more times: Witness.Update of \"A\": broken"));
}

TEST_F(SceneTest, CopyRedirectsInnerReferencesAndKeepsOuterOnes) {
    const auto pair = SpawnPair();
    const auto originals = pair->GetComponentsInChildren<Witness>();
    const auto copies = Instantiate(pair)->GetComponentsInChildren<Witness>();
    EXPECT_EQ(copies[1]->Partner, copies[0]);
    EXPECT_NE(copies[0], originals[0]);
    // Only B is copied here. A lies outside the copied part, so the copy keeps pointing at the
    // original A.
    EXPECT_EQ(Instantiate(originals[1])->Partner, originals[0]);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    const auto parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})")->GetTransform();
    const auto child = Spawn(R"({"position": [0, 0, 1]})")->GetTransform();

    // The local position (0, 0, 1) is doubled by the parent's scale and turned by 90 degrees onto
    // the x axis, which gives 10 + 2 = 12.
    child->SetParent(parent, Keep::LocalPose);
    EXPECT_THAT(child->Position(), IsNear(Vector3(12, 0, 0)));
    parent->SetPosition({20, 0, 0});
    // By default the world pose is kept, so the child takes over the parent's turn and scale as
    // its own. Attaching it again below brings back the local position it began with.
    child->SetParent(nullptr);
    EXPECT_THAT(child->Position(), IsNear(Vector3(22, 0, 0)));
    EXPECT_THAT(child->Forward(), IsNear(kRight));
    EXPECT_THAT(child->LocalScale(), IsNear(Vector3(2)));

    child->SetParent(parent);
    EXPECT_THAT(child->LocalPosition(), IsNear(Vector3(0, 0, 1)));
    // The child already hangs below the parent, so this would close a cycle.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, SiblingIndexMovesOneChildAndKeepsTheRestInOrder) {
    const auto parent = Spawn(R"({"children": {"A": {}, "B": {}, "C": {}, "D": {}}})")->GetTransform();
    // The index counts in the finished order: ABCD becomes BCAD, and moving D to the front gives
    // DBCA.
    parent->Find("A")->SetSiblingIndex(2);
    parent->Find("D")->SetAsFirstSibling();
    std::string order;
    for (const auto& child : parent->Children())
        order += child->Name();
    EXPECT_EQ(order, "DBCA");
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    const auto panel = Spawn(R"({"rect": {"size": [200, 100]}, "children": {
        "Fill": {"rect": {"stretch": [10, 0, 30, 0]}, "children": {
            "Corner": {"rect": {"anchor": [1, 1], "pivot": [1, 1], "position": [-5, -5], "size": [20, 20]}}}}}})");
    const auto corner = panel->GetTransform()->Find("Fill/Corner").As<RectTransform>();
    // The panel spans -100 to 100 by -50 to 50. Fill is inset by 10 on the left and 30 on the
    // right, so its upper right corner is (70, 50), and the offset of -5 gives (65, 45). A panel
    // 400 wide moves that edge from 70 to 170.
    EXPECT_THAT(corner->WorldCorners()[2], IsNear(Vector3(65, 45, 0)));

    panel->GetRectTransform()->SetSize({400, 100});
    EXPECT_THAT(corner->WorldCorners()[2], IsNear(Vector3(165, 45, 0)));
    // Anchor and pivot now coincide at (170, 50), so the anchored position is zero.
    corner->SetPosition({170, 50, 0});
    EXPECT_THAT(corner->AnchoredPosition(), IsNear(Vector2(0, 0)));
}

TEST_F(SceneTest, ScenesLoadAndUnloadOverFramesAndSpareTheSurvivors) {
    AddAsset("Scenes/First", R"({"children": {"Root": {}, "Stays": {}}})");
    AddAsset("Scenes/Second", R"({"children": {"W": {"components": {"Witness": {}}}}})");
    const auto first = Scenes::Load("First");
    const auto roots = first->RootObjects();
    // Marks the second root before First is unloaded; the checks below expect it to outlive its
    // scene.
    Scenes::KeepAcrossScenes(roots[1]);
    // The scene's name goes into the same journal as the hooks, which shows that the callback runs
    // after Awake and OnEnable of the loaded objects.
    Scenes::OnLoaded().Add([](Ref<Scene> scene, LoadSceneMode) { Global<Journal>().Lines.push_back(scene->Name()); });

    const auto load = Scenes::LoadAsync("Second");
    Step();
    // Loading is spread over frames: half done after the first step and complete after the second.
    EXPECT_EQ(load->Progress, 0.5f);
    Step();
    EXPECT_TRUE(load->IsDone);
    EXPECT_THAT(TakeJournal(), ElementsAre("W.Awake", "W.OnEnable", "Second"));

    const auto unload = Scenes::UnloadAsync(first);
    ASSERT_TRUE(RunUntil([&] { return unload->IsDone; }));
    EXPECT_FALSE(first);
    EXPECT_FALSE(roots[0]);
    EXPECT_TRUE(roots[1]);
    EXPECT_EQ(GameObject::Create("New")->GetScene()->Name(), "Second");

    // A missing scene does not throw here. The operation ends as done and carries the error in
    // Failure.
    const auto missing = Scenes::LoadAsync("Third");
    ASSERT_TRUE(RunUntil([&] { return missing->IsDone; }));
    EXPECT_THAT(Describe(missing->Failure), HasSubstr("Scenes/Third"));
}

} // namespace
