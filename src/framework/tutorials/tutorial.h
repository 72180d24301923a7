#pragma once

#include "framework/core/dependencies/lifecycle.h"

#include <memory>
#include <vector>

namespace Orvalis::Framework::Tutorials {

namespace GraphicOverlay {
class ITutorialGraphicOverlay;
}

namespace Settings {
class TutorialSettings;
}

class ITutorial {
public:
    virtual ~ITutorial() = default;
};

/// A step that needs the context also implements either kind of initialisation, or both.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;
};

/// What the steps receive. Whoever runs a tutorial provides it.
class ITutorialContext : public Core::IContext {
public:
    virtual Engine::Ref<GraphicOverlay::ITutorialGraphicOverlay> GraphicOverlay() const = 0;
};

/// Owns one step for each child of its settings. It does not advance by itself.
class Tutorial : public Engine::Object, public ITutorial, public Core::IInitializeWithContextAsync<ITutorialContext> {
public:
    explicit Tutorial(Engine::Ref<Settings::TutorialSettings> settings);

    /// Starts from the first step. The steps' asynchronous initialisations run side by side.
    Engine::Task<> InitializeAsync(Engine::Ref<ITutorialContext> context) override;
    void DeInitialize() override;

    bool Started = false;
    bool Completed = false;
    int CurrentStep = 0;

private:
    Engine::Ref<Settings::TutorialSettings> m_SettingsDefinition;
    std::vector<std::shared_ptr<ITutorialStep>> m_Steps;
};

} // namespace Orvalis::Framework::Tutorials
