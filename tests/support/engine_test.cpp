/*
 * Runs an application on a virtual clock and gathers its log lines. RunFor and RunUntil turn
 * seconds into whole frames for Step. The log outlives a Shutdown, so lines of several launches
 * gather until TakeLog removes them.
 */
#include "support/engine_test.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/runtime/clock.h"
#include "engine/scene/instantiate.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <string_view>

using namespace Engine;

namespace Testing {

EngineTest::EngineTest() : m_Sink([this](LogLevel level, std::string_view line) { m_Log.emplace_back(level, line); }) {
    Launch();
}

EngineTest::~EngineTest() {
    // Comes first so that errors logged during the shutdown are still checked.
    Shutdown();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void EngineTest::Launch() {
    m_Application.emplace();
    DataFolder::Set(Folder());
    Install<IClock>(std::make_shared<VirtualClock>(DateTime(2025, 3, 10, 15)));
    Install<IDevice>(std::make_shared<VirtualDevice>());
}

void EngineTest::Step(int frames, double frameTime) {
    for (int i = 0; i < frames; ++i)
        m_Application->Step(frameTime);
}

void EngineTest::RunFor(double seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrameTime)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Checks before the first step and after the last: 10 seconds are 600 frames, and 0 seconds
    // check once without a step.
    for (long frames = std::lround(seconds / kFrameTime); !condition(); --frames) {
        if (frames == 0)
            return false;
        Step();
    }
    return true;
}

void EngineTest::AddAsset(const std::string& path, std::string json) {
    AssetFiles::AddText(path + ".json", std::move(json));
}

Ref<GameObject> EngineTest::Spawn(std::string json, const Ref<Transform>& parent) {
    // The count gives each template a path of its own, "Spawned1", then "Spawned2".
    const std::string path = fmt::format("Spawned{}", ++m_Spawned);
    AddAsset(path, std::move(json));
    return Instantiate(Assets::Load<GameObject>(path), parent);
}

std::vector<std::string> EngineTest::TakeLog(LogLevel level) {
    std::vector<std::string> lines;
    // Copies out and removes in one pass; lines of other levels stay, in order.
    std::erase_if(m_Log, [&](const auto& entry) {
        if (entry.first == level)
            lines.push_back(entry.second);
        return entry.first == level;
    });
    return lines;
}

} // namespace Testing
