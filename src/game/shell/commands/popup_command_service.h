#pragma once

#include "framework/commands/command_processor.h"
#include "framework/core/dependencies/dependency_locator.h"
#include "framework/screens/core/screen_id.h"
#include "game/shell/commands/command_categories.h"

#include <memory>

namespace Orvalis::Game::Service {

/// A scene's queue of popups and of the other things that wait for the right moment. One runs at a time, so a dialog
/// holds back whatever is queued behind it until the player closes it.
class PopupCommandService : public Engine::Object,
                            public Framework::Core::IInitializable<>,
                            public Framework::Core::IStarteable {
public:
    using ScreenType = Framework::Screens::Core::OptionalScreenType;

    void Initialize(Engine::Ref<Framework::Core::IContext> context) final { m_GameComponents = context->Locator(); }
    /// Builds the commands. Throws if one of the scene's services is missing.
    void OnStart() final;
    void DeInitialize() final { Unsubscribe(); }

    bool IsCommandProcessorStarted() const { return m_IsCommandProcessorStarted; }
    void ProcessCommands(Commands::CommandCategories category);

protected:
    virtual Framework::Commands::CommandList CreateBasicScreenCommands() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    static bool IsMainMenu(ScreenType screen);
    static std::shared_ptr<Framework::Commands::Command>
    CreateNoInternetCommand(const Commands::CategoryList& categories);

    std::shared_ptr<Framework::Commands::CommandProcessor> m_CommandProcessor;

private:
    void RegisterContexts();
    void InitializeCommands();

    /// The commands' own locator, which lists what the scene's does.
    std::shared_ptr<Framework::Core::DependencyLocator> m_Dependencies;
    Engine::Ref<Framework::Core::ILocator> m_GameComponents;
    bool m_IsCommandProcessorStarted = false;
};

} // namespace Orvalis::Game::Service
