/*
 * Keeps a step's index and settings from construction and takes its services from the tutorial's
 * context later, so the screen holder and the overlay are not set until Initialize has run.
 */
#include "game/gameplay/tutorials/tutorial_steps.h"

#include "framework/screens/core/i_screen_holder.h"

#include <utility>

using namespace Engine;
using Framework::Screens::Core::IScreenHolder;
using Framework::Tutorials::ITutorialContext;
using Framework::Tutorials::Settings::TutorialStepSettings;

namespace Gameplay::Tutorials::Steps {

ScreenTutorialStep::ScreenTutorialStep(int index, Ref<TutorialStepSettings> settings)
    : m_Index(index), m_settings(std::move(settings)) {}

void ScreenTutorialStep::Initialize(Ref<ITutorialContext> context) {
    m_ScreenHolder = context->Locator()->Get<IScreenHolder>();
    m_GraphicOverlay = context->GraphicOverlay();
}

} // namespace Gameplay::Tutorials::Steps
