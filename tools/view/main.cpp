/*
 * Renders each asset named on the command line in an offscreen window and tiles the pictures into
 * one PNG. Photograph runs once per asset and appends to a shared list, which Tile joins at the
 * end. The sheet is saved only after the last asset, so an exception on the way leaves it
 * unwritten.
 */
#include "app/command_line.h"
#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "game/game_types.h"
#include "stage.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr double kFrameTime = 1.0 / 60;

struct Options {
    std::vector<std::string> Assets;
    std::vector<std::string> Extras;
    std::string Shot;
    View::Framing Framing;
    std::array<int, 2> Size{540, 960};
    bool NoGround = false;
    double Seconds = 0;
    int Frames = 1;
    double Every = 0.1;
    float Turn = 0;
    int Columns = 6;
};

// The stored lambda keeps a reference to `point` and fills it during parsing, so the options must
// outlive the parse. A point that is not given stays empty, and the stage then chooses its own.
void AddPoint(CLI::App& command, const std::string& name, std::optional<Vector3>& point, const std::string& help) {
    const auto store = [&point](const std::array<float, 3>& axes) { point = Vector3(axes[0], axes[1], axes[2]); };
    command.add_option_function<std::array<float, 3>>(name, store, help)->delimiter(',');
}

void Declare(CLI::App& command, Options& options) {
    command.add_option("assets", options.Assets, "Meshes, sprites, templates or scenes: one picture each")->required();
    command.add_option("--shot", options.Shot, "The PNG file to write")->required();
    // Takes one value per --with; otherwise it would also swallow the assets that follow.
    command.add_option("--with", options.Extras, "A template to place as well")->allow_extra_args(false);
    command.add_flag("--no-ground", options.NoGround, "Leave out the ground of one-metre checks");
    command.add_option("--size", options.Size, "WxH of one picture")->delimiter('x')->check(CLI::Range(1, 4096));
    AddPoint(command, "--camera", options.Framing.Position, "x,y,z of the camera");
    AddPoint(command, "--look", options.Framing.Target, "x,y,z that it looks at");
    command.add_option("--fov", options.Framing.FieldOfView, "Vertical field of view");
    command.add_option("--yaw", options.Framing.Yaw, "Heading of the circling camera: 0 looks along +z");
    command.add_option("--pitch", options.Framing.Pitch, "How far it looks down");
    command.add_option("--seconds", options.Seconds, "Time to let pass before the first picture");
    command.add_option("--frames", options.Frames, "Pictures per asset")->check(CLI::PositiveNumber);
    command.add_option("--every", options.Every, "Seconds between them");
    command.add_option("--turn", options.Turn, "Degrees that the camera circles between them");
    command.add_option("--columns", options.Columns, "Pictures per row")->check(CLI::PositiveNumber);
}

void RunFor(Application& application, double seconds) {
    // Splits the time evenly into steps of about a sixtieth of a second: 0.1 gives 6. Zero seconds
    // still gives one step, of length 0, so each screenshot has a step before it.
    const int frames = std::max(RoundToInt(seconds / kFrameTime), 1);
    for (int frame = 0; frame < frames; ++frame)
        application.Step(seconds / frames);
}

void Photograph(const std::string& asset, const Options& options, std::vector<Bitmap>& pictures) {
    Application application;
    const Window window(
        {.Screen = {.Width = options.Size[0], .Height = options.Size[1], .Samples = 4}, .Offscreen = true});
    Orvalis::Game::RegisterGameTypes();
    Graphics::SetDrawsEveryFrame(false);

    View::Stage stage(asset, options.Extras, !options.NoGround);
    // A copy, so that each asset starts from the same yaw: with --turn 90 the default runs 155,
    // 245, 335.
    View::Framing framing = options.Framing;
    for (int frame = 0; frame < options.Frames; ++frame, framing.Yaw += options.Turn) {
        // The camera is placed before time runs, so that the steps before the screenshot already
        // use it.
        stage.Frame(framing);
        RunFor(application, frame == 0 ? options.Seconds : options.Every);
        pictures.push_back(Graphics::Screenshot());
    }
    fmt::print("{}: {} triangles, {} draw calls\n", asset, Graphics::Statistics().Triangles,
               Graphics::Statistics().DrawCalls);
}

// Needs at least one picture, all of one size, and a positive column count; the command line's
// checks ensure this. 8 pictures in 6 columns take (8 + 5) / 6 = 2 rows.
Bitmap Tile(const std::vector<Bitmap>& pictures, int mostColumns) {
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(count, mostColumns);
    const int rows = (count + columns - 1) / columns;
    const int width = pictures.front().Width();
    const int height = pictures.front().Height();
    Bitmap sheet(columns * width, rows * height);
    // The first row gets the largest y offset, the last row 0: of 8 pictures in 6 columns, index 0
    // lands at (0, height) and index 7 at (width, 0).
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], i % columns * width, (rows - 1 - i / columns) * height);
    return sheet;
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App command("Takes pictures of assets.");
    Declare(command, options);
    command.failure_message(App::CommandLineFailure);
    CLI11_PARSE(command, argc, argv);

    std::vector<Bitmap> pictures;
    for (const std::string& asset : options.Assets)
        Photograph(asset, options, pictures);
    Tile(pictures, options.Columns).SavePng(options.Shot);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    LogError(error.what());
    return EXIT_FAILURE;
}
