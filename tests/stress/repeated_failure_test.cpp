#include "engine/runtime/file.h"
#include "stress/stress_test.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <optional>
#include <string>

using namespace Engine;
using namespace Testing;
using namespace testing;

namespace {

struct Damage {
    const char* File;
    const char* Was;
    const char* Becomes;
    const char* Error;
};

class RepeatedFailure : public StressTest {
protected:
    /// Launches the game on a copy of the shipped assets in which one file is changed.
    void LaunchWith(const Damage& damage) {
        namespace fs = std::filesystem;
        const fs::path& assets = m_Assets.emplace().Path();
        fs::copy(DefaultAssetFolder(), assets, fs::copy_options::recursive);
        const fs::path file = assets / damage.File;
        std::string text = File::Read(file).value();
        ASSERT_NE(text.find(damage.Was), std::string::npos) << damage.File;
        File::Replace(file, text.replace(text.find(damage.Was), std::string(damage.Was).size(), damage.Becomes));
        m_Options.Launch.AssetFolder = assets;
        Game();
    }

private:
    std::optional<TemporaryFolder> m_Assets;
};

// Each would bake for gigabytes in every frame that draws it.
TEST_F(RepeatedFailure, ACountThatNoMeshNeedsIsRefusedWithItsFileAndLine) {
    for (const Damage& damage : {
             Damage{"Meshes/Objects/Brick.json", R"("color")", R"("repeat": 2000000000, "color")",
                    "Meshes/Objects/Brick.json:2: a part's repeat is from 0 to 1000"},
             Damage{"Meshes/Themes/Street/Lamp.json", R"("sides": 5)", R"("sides": 2000000000)",
                    "Meshes/Themes/Street/Lamp.json:5: a part has from 0 to 360 sides"},
             // Each count is in bounds, but together they would take 12 GB.
             Damage{"Meshes/Themes/Street/Lamp.json", R"("parts": [)",
                    R"("parts": [ { "shape": "Sphere", "faceted": true, "sides": 360, "repeat": 1000 },)",
                    "Meshes/Themes/Street/Lamp.json:3: with its copies and all that it holds, a part may make up to "
                    "129600000 triangles"},
         }) {
        SCOPED_TRACE(damage.File);
        LaunchWith(damage);
        // The level cannot be built without the mesh, so the launch ends.
        EXPECT_THAT([&] { Game().RunUntil([] { return false; }, "the launch to end"); },
                    ThrowsMessage<Playtest::StepFailure>(HasSubstr(damage.Error)));
        EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr(damage.Error)));
        Quit();
    }
}

} // namespace
