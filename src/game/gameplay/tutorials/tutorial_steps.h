/*
 * Gives tutorial steps a common base for their index, settings and screen services, and pairs each
 * kind of step with a settings class that creates it. CreateStep hands the index and the settings
 * to the step's constructor; the services follow through Initialize. The concrete kinds add no
 * behaviour, only distinct types.
 */
#pragma once

#include "framework/tutorials/tutorial_settings.h"

#include <memory>

namespace Orvalis::Framework::Screens::Core {
class IScreenHolder;
}

namespace Gameplay::Tutorials::Steps {

/// A step about something on a screen: it holds the scene's screens and the overlay.
class ScreenTutorialStep : public Engine::Object,
                           public Framework::Tutorials::ITutorialStep,
                           public Framework::Core::IInitializable<Framework::Tutorials::ITutorialContext> {
public:
    ScreenTutorialStep(int index, Engine::Ref<Framework::Tutorials::Settings::TutorialStepSettings> settings);

    int Index() const { return m_Index; }

    void Initialize(Engine::Ref<Framework::Tutorials::ITutorialContext> context) override;
    void DeInitialize() override {}

private:
    int m_Index;
    Engine::Ref<Framework::Screens::Core::IScreenHolder> m_ScreenHolder;
    Engine::Ref<Framework::Tutorials::GraphicOverlay::ITutorialGraphicOverlay> m_GraphicOverlay;
    Engine::Ref<Framework::Tutorials::Settings::TutorialStepSettings> m_settings;
};

/// The settings of a kind of step that needs no fields of its own.
template <class TStep>
class StepSettingsOf : public Framework::Tutorials::Settings::TutorialStepSettings {
public:
    std::shared_ptr<Framework::Tutorials::ITutorialStep> CreateStep(int index) override {
        // TStep must have a constructor that takes an index and settings, which the steps below
        // inherit. The step refers to this very object, so steps created from the same settings
        // share them.
        return std::make_shared<TStep>(index, this);
    }
};

class ClickToExitGameTutorialStep final : public ScreenTutorialStep {
public:
    using ScreenTutorialStep::ScreenTutorialStep;
};

class ClickToExitGameTutorialStepSettings final : public StepSettingsOf<ClickToExitGameTutorialStep> {};

} // namespace Gameplay::Tutorials::Steps

// Lives in the global namespace, unlike the exit step above, so code that names it must leave out
// the Steps prefix.
class ClickToNewGameTutorialStep final : public Gameplay::Tutorials::Steps::ScreenTutorialStep {
public:
    using ScreenTutorialStep::ScreenTutorialStep;
};

class ClickToNewGameTutorialStepSettings final
    : public Gameplay::Tutorials::Steps::StepSettingsOf<ClickToNewGameTutorialStep> {};
