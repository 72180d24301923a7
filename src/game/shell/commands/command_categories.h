#pragma once

#include "engine/core/enum_names.h"
#include "framework/commands/hash_string.h"

#include <vector>

namespace Orvalis::Game::Commands {

/// The moments at which popups may come up. The command pipeline knows each by its name.
enum class CommandCategories {
    EnterToMainScreen,
    TryShowRateUs,
    NoInternetPopup,
    ProductPurchase,
    FirstEnterToMainScreen
};

using CategoryList = std::vector<CommandCategories>;

inline HashString CategoryName(CommandCategories category) {
    return HashString(Engine::EnumName(category));
}

inline std::vector<HashString> CategoryNames(const CategoryList& categories) {
    std::vector<HashString> names;
    for (const CommandCategories category : categories)
        names.push_back(CategoryName(category));
    return names;
}

} // namespace Orvalis::Game::Commands
