/*
 * Builds a tutorial's steps from its settings and passes the context to those steps that ask for
 * it. The interfaces a step implements are found by dynamic_cast, both for setting up and for
 * tearing down.
 */
#include "framework/tutorials/tutorial.h"

#include "engine/core/waits.h"
#include "framework/tutorials/tutorial_settings.h"

#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Tutorials {

namespace {
using AsyncStep = Core::IInitializeWithContextAsync<ITutorialContext>;
using PlainStep = Core::IInitializable<ITutorialContext>;
} // namespace

Tutorial::Tutorial(Ref<Settings::TutorialSettings> settings) : m_SettingsDefinition(std::move(settings)) {
    // The index is the number of steps made so far, so three children get 0, 1 and 2.
    for (const auto& stepSettings : m_SettingsDefinition->Children())
        m_Steps.push_back(stepSettings->CreateStep(static_cast<int>(m_Steps.size())));
}

Task<> Tutorial::InitializeAsync(Ref<ITutorialContext> context) {
    CurrentStep = 0;
    Started = false;
    Completed = false;

    std::vector<Task<>> initializations;
    for (const auto& step : m_Steps) {
        if (auto* async = dynamic_cast<AsyncStep*>(step.get()))
            initializations.push_back(async->InitializeAsync(context));
        // Not an else: a step with both interfaces gets both calls, and this one does not wait for
        // its asynchronous part.
        if (auto* plain = dynamic_cast<PlainStep*>(step.get()))
            plain->Initialize(context);
    }
    co_await WhenAll(std::move(initializations));
}

void Tutorial::DeInitialize() {
    for (const auto& step : m_Steps) {
        if (auto* async = dynamic_cast<AsyncStep*>(step.get()))
            async->DeInitialize();
        if (auto* plain = dynamic_cast<PlainStep*>(step.get()))
            plain->DeInitialize();
    }
}

} // namespace Orvalis::Framework::Tutorials
