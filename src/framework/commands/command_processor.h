#pragma once

#include "framework/commands/command.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Orvalis::Framework::Commands {

using CommandList = std::vector<std::shared_ptr<Command>>;

/// Owns commands and runs them one at a time. Priority orders those of one `Process` call; between calls and
/// categories the queue is first in, first out.
class CommandProcessor final : public Engine::Object {
public:
    void RegisterDependencyLocator(Engine::Ref<Core::ILocator> locator) { m_DependencyLocator = std::move(locator); }

    /// With `initialize` a command gets the locator at once; otherwise from `Initialize`.
    void RegisterCommands(const CommandList& commands, bool initialize);
    void RegisterCommand(const std::shared_ptr<Command>& command, bool initialize);
    /// Files the command behind those of the same or a higher priority.
    void AddCommand(const HashString& category, const std::shared_ptr<Command>& command);

    void InitializeCommand(Command& command) const { command.SetContexts(m_DependencyLocator); }
    void Initialize() const;

    /// Queues the category's commands whose conditions hold, unless they are queued or running already.
    void Process(const HashString& category);
    /// Unless a command is running, starts the first queued one whose condition still holds, and drops those before
    /// it. If there is none, `forced` starts the last one anyway.
    void Execute(const HashString& category, bool forced);
    bool IsInQueueOrRunning(const std::shared_ptr<Command>& command) const;

    void Clear();

private:
    void CommandFinished(const HashString& category);
    void CommandExecutionEnd(const std::shared_ptr<Command>& command);

    Engine::Ref<Core::ILocator> m_DependencyLocator;
    /// By the category's hash.
    std::unordered_map<std::int32_t, CommandList> m_Commands;
    CommandList m_AllCommands;
    std::deque<std::shared_ptr<Command>> m_CommandQueue;
    std::shared_ptr<Command> m_RunningCommand;
};

} // namespace Orvalis::Framework::Commands
