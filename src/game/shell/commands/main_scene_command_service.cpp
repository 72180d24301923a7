#include "game/shell/commands/main_scene_command_service.h"

#include "game/gui/dialogs/rate_us_screen.h"
#include "game/shell/commands/popup_conditions.h"
#include "game/shell/commands/show_rate_us_command.h"

using namespace Framework::Commands;
using namespace Framework::Conditions;
using namespace Orvalis::Game::Commands;
using namespace Orvalis::Game::Conditions;

namespace Orvalis::Game::Service {

namespace {

using enum CommandCategories;

constexpr int kDialogPriority = 50;

constexpr int kRateUsMostDismissals = 7;
constexpr int kRateUsFirstSession = 2;
constexpr int kRateUsAfterSeconds = 240;

/// At most once a session, and never again after a rating.
std::shared_ptr<Condition> CreateRateUsCondition() {
    using enum ConditionCompare;
    return std::make_shared<ANDCondition>(ANDCondition::Operands{
        std::make_shared<ConditionSessionShowCount>(typeid(Gui::RateUsScreen), LESS, 1),
        std::make_shared<ConditionRateUsRated>(LESS, 1),
        std::make_shared<ConditionRateUsShowed>(LESS, kRateUsMostDismissals),
        std::make_shared<ConditionSessionNumber>(GREAT_EQUALS, kRateUsFirstSession),
        std::make_shared<ConditionSessionTime>(GREAT, kRateUsAfterSeconds),
    });
}

} // namespace

void MainSceneCommandService::OnScreenChanged(ScreenType fromScreen, ScreenType toScreen) {
    if (!IsMainMenu(toScreen))
        return;
    ProcessCommands(fromScreen ? TryShowRateUs : FirstEnterToMainScreen);
    ProcessCommands(EnterToMainScreen);
}

CommandList MainSceneCommandService::CreateBasicScreenCommands() const {
    return {
        std::make_shared<ShowRateUsCommand>(kDialogPriority, CategoryList{TryShowRateUs}, CreateRateUsCondition()),
        CreateNoInternetCommand({EnterToMainScreen}),
    };
}

} // namespace Orvalis::Game::Service
