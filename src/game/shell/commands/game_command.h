#pragma once

#include "framework/commands/command.h"
#include "game/shell/commands/command_categories.h"

#include <memory>
#include <utility>

namespace Orvalis::Game::Commands {

/// The base of the game's commands, which are all important and never blocking.
class GameCommand : public Framework::Commands::Command {
public:
    using RunCondition = std::shared_ptr<Framework::Conditions::ICondition>;

    /// A repeatable command. Without a condition it can always run.
    GameCommand(int priority, const CategoryList& categories, RunCondition condition = nullptr)
        : GameCommand(priority, categories, /*repeatable=*/true, std::move(condition)) {}

    GameCommand(int priority, const CategoryList& categories, bool repeatable, RunCondition condition)
        : Command(priority, CategoryNames(categories), repeatable, /*blocking=*/false, /*important=*/true) {
        SetCondition(std::move(condition));
    }
};

} // namespace Orvalis::Game::Commands
