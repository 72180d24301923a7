/*
 * Builds the crowd scene from assets: a road, a grid of figures, a grid of props, and two buttons
 * wired to the dialog. The constructor does all the loading and placing; after that only the
 * dialog changes, through its buttons or SetDialogOpen.
 */
#include "crowd_scene.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"

#include <string>
#include <utility>

using namespace Engine;

namespace Bench {
namespace {

struct Grid {
    int Columns;
    int Rows;
    Vector3 Spacing;
    float Start;
};

constexpr Grid kFigures{.Columns = 5, .Rows = 20, .Spacing = {1.5f, 0, 3}, .Start = 2};
constexpr Grid kProps{.Columns = 2, .Rows = 25, .Spacing = {11.5f, 0, 5}, .Start = 0};

void Place(const std::string& path, const Grid& grid) {
    const Ref<GameObject> original = Assets::Load<GameObject>(path);
    // Centres the columns on x = 0. Five columns 1.5 apart start at -1.5 * 4 / 2 = -3 and end at
    // 3, while 20 rows run from z = 2 to 2 + 19 * 3 = 59.
    const Vector3 origin(-grid.Spacing.x * static_cast<float>(grid.Columns - 1) / 2, 0, grid.Start);
    for (int row = 0; row < grid.Rows; ++row) {
        for (int column = 0; column < grid.Columns; ++column)
            Instantiate(original, Pose{origin + grid.Spacing * Vector3(column, 0, row), LookRotation(-kForward)});
    }
}

} // namespace

CrowdScene::CrowdScene() {
    AssetFiles::AddRoot(BENCH_ASSETS);
    const Ref<Transform> root = Instantiate(Assets::Load<Transform>("Bench/Road"));
    Place("Templates/Characters/Enemies/Punk", kFigures);
    Place("Bench/Tree", kProps);

    m_Dialog = root->Find("Canvas/Dialog")->GetGameObject();
    for (const auto& [path, opens] : {std::pair("Canvas/Open", true), std::pair("Canvas/Dialog/Close", false)}) {
        // The handler holds its own reference to the dialog rather than `this`, because
        // MeasureScene drops its CrowdScene before the first frame.
        root->Find(path)->GetComponent<Button>()->OnClick.Add([dialog = m_Dialog, opens] {
            LogInfo(opens ? "Dialog opened" : "Dialog closed");
            dialog->SetActive(opens);
        });
    }
}

void CrowdScene::SetDialogOpen(bool open) const {
    m_Dialog->SetActive(open);
}

} // namespace Bench
