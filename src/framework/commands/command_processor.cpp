#include "framework/commands/command_processor.h"

#include <algorithm>
#include <functional>

namespace Orvalis::Framework::Commands {

void CommandProcessor::RegisterCommands(const CommandList& commands, bool initialize) {
    for (const std::shared_ptr<Command>& command : commands)
        RegisterCommand(command, initialize);
}

void CommandProcessor::RegisterCommand(const std::shared_ptr<Command>& command, bool initialize) {
    m_AllCommands.push_back(command);
    if (initialize)
        InitializeCommand(*command);
    for (const HashString& category : command->Categories())
        AddCommand(category, command);
}

void CommandProcessor::AddCommand(const HashString& category, const std::shared_ptr<Command>& command) {
    CommandList& commands = m_Commands[category.GetHashCode()];
    commands.insert(std::ranges::upper_bound(commands, command->Priority(), std::greater{}, &Command::Priority),
                    command);
}

void CommandProcessor::Initialize() const {
    for (const std::shared_ptr<Command>& command : m_AllCommands)
        InitializeCommand(*command);
}

void CommandProcessor::Process(const HashString& category) {
    // A copy, since disposing of a command changes the list.
    const CommandList commands = m_Commands[category.GetHashCode()];
    bool queuedAny = false;
    for (const std::shared_ptr<Command>& command : commands) {
        command->PrepareCondition();
        if (command->ShouldBeDisposed()) {
            CommandExecutionEnd(command);
            std::erase(m_Commands[category.GetHashCode()], command);
        } else if (command->CanExecute() && !IsInQueueOrRunning(command)) {
            m_CommandQueue.push_back(command);
            queuedAny = true;
        }
    }
    if (queuedAny)
        Execute(category, false);
}

void CommandProcessor::Execute(const HashString& category, bool forced) {
    while (!m_RunningCommand && !m_CommandQueue.empty()) {
        // The copy keeps a one-shot command alive when it finishes inside its own OnExecute.
        const std::shared_ptr<Command> command = m_CommandQueue.front();
        m_CommandQueue.pop_front();
        if (command->CanExecute() || (forced && m_CommandQueue.empty())) {
            m_RunningCommand = command;
            command->Execute(category, {this, &CommandProcessor::CommandFinished});
            return;
        }
    }
}

bool CommandProcessor::IsInQueueOrRunning(const std::shared_ptr<Command>& command) const {
    return command == m_RunningCommand || std::ranges::find(m_CommandQueue, command) != m_CommandQueue.end();
}

void CommandProcessor::Clear() {
    m_Commands.clear();
    m_AllCommands.clear();
    m_CommandQueue.clear();
    m_RunningCommand = nullptr;
    m_DependencyLocator = nullptr;
}

void CommandProcessor::CommandFinished(const HashString& category) {
    if (!m_RunningCommand)
        return;
    CommandExecutionEnd(m_RunningCommand);
    m_RunningCommand = nullptr;
    Execute(category, false);
}

void CommandProcessor::CommandExecutionEnd(const std::shared_ptr<Command>& command) {
    if (command->Blocking())
        m_CommandQueue.clear();
    if (command->Repeatable())
        return;

    std::erase(m_AllCommands, command);
    for (auto& [category, commands] : m_Commands)
        std::erase(commands, command);
}

} // namespace Orvalis::Framework::Commands
