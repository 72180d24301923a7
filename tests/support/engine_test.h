#pragma once

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/scene/game_object.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

/// An application without a window, on time that the test moves. An error line that the test has not taken, one of the
/// shutdown included, fails it.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1, double frameTime = kFrameTime);
    void RunFor(double seconds);
    /// Steps until the condition holds; false if it still does not after that many seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Steps until the task is done, and returns its result or throws its failure.
    template <class T>
    T Await(const Engine::Task<T>& task, double seconds = 10) {
        RunUntil([&] { return task.IsDone(); }, seconds);
        return task.Result();
    }

    /// Adds the JSON asset of that path, in memory.
    static void AddAsset(const std::string& path, std::string json);
    /// A copy, in the active scene, of the template that the JSON describes.
    Engine::Ref<Engine::GameObject> Spawn(std::string json, const Engine::Ref<Engine::Transform>& parent = nullptr);

    /// The lines logged at a level since they were last taken.
    std::vector<std::string> TakeLog(Engine::LogLevel level);
    std::vector<std::string> TakeErrors() { return TakeLog(Engine::LogLevel::Error); }

    /// Ends the application; Launch starts another, with the same temporary data folder, at 2025-03-10 15:00 UTC.
    void Shutdown() { m_Application.reset(); }
    void Launch();
    const std::filesystem::path& Folder() const { return m_Folder.Path(); }

private:
    TemporaryFolder m_Folder;
    std::vector<std::pair<Engine::LogLevel, std::string>> m_Log;
    Engine::LogSink m_Sink;
    std::optional<Engine::Application> m_Application;
    int m_Spawned = 0;
};

} // namespace Testing
