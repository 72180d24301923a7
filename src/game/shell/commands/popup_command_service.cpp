/*
 * Gives a scene its command processor: the scene's services are copied into a locator, the
 * subclass's commands are registered with it, and categories are then processed by name.
 * `Initialize` must come before `OnStart`, as it supplies the services to copy.
 */
#include "game/shell/commands/popup_command_service.h"

#include "game/gui/menus/main_menu_screen.h"
#include "game/shell/commands/no_internet_command.h"
#include "game/shell/commands/popup_conditions.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace Framework::Commands;
using namespace Orvalis::Game::Commands;

namespace Orvalis::Game::Service {

namespace {
constexpr int kNoInternetPriority = 9300;
}

void PopupCommandService::OnStart() {
    RegisterContexts();
    InitializeCommands();
    // Comes after the processor exists, because a message handler may process a category straight
    // away. If a step above throws, nothing is subscribed and the started flag stays false.
    Subscribe();
    m_IsCommandProcessorStarted = true;
}

void PopupCommandService::ProcessCommands(CommandCategories category) {
    m_CommandProcessor->Process(CategoryName(category));
}

bool PopupCommandService::IsMainMenu(ScreenType screen) {
    return screen == Gui::MainMenuScreen::ID.ScreenType();
}

std::shared_ptr<Command> PopupCommandService::CreateNoInternetCommand(const CategoryList& categories) {
    // Passing false makes the condition hold while the internet is not ready.
    return std::make_shared<NoInternetCommand>(kNoInternetPriority, categories,
                                               std::make_shared<Conditions::ConditionIsInternetReady>(false));
}

void PopupCommandService::RegisterContexts() {
    m_Dependencies = std::make_shared<Framework::Core::DependencyLocator>();
    const std::vector<Ref<Object>> services = m_GameComponents->GetAll<Object>();
    for (std::size_t i = 0; i < services.size(); ++i) {
        // Stops at the first gap and names its zero-based place: a null third service gives index
        // 2.
        if (!services[i])
            throw std::logic_error("Dependency is null index: " + std::to_string(i));
        m_Dependencies->Register(services[i]);
    }
}

void PopupCommandService::InitializeCommands() {
    if (m_CommandProcessor)
        m_CommandProcessor->Clear();
    m_CommandProcessor = std::make_shared<CommandProcessor>();
    m_CommandProcessor->RegisterDependencyLocator(m_Dependencies);
    // Initialization is put off until the whole list is registered; the locator is already in
    // place by then.
    m_CommandProcessor->RegisterCommands(CreateBasicScreenCommands(), /*initialize=*/false);
    m_CommandProcessor->Initialize();
}

} // namespace Orvalis::Game::Service
