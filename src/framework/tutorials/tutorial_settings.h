#pragma once

#include "engine/math/math.h"
#include "framework/core/loading/asset_reference_auto.h"
#include "framework/localization/localized_term_id.h"
#include "framework/settings/settings_collection.h"
#include "framework/tutorials/tutorial.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
}

namespace Orvalis::Framework::Tutorials::Settings {

struct StepTextHint {
    Localization::LocalizedTermId Text;
    bool HasPosition = false;
    Engine::Vector3 Position{0};

    void Fields(Engine::FieldList& fields);
};

/// Each kind of step has a subclass that creates it.
class TutorialStepSettings : public Quenwick::Settings::SettingObject {
public:
    void Fields(Engine::FieldList& fields) override;

    /// `index` is the step's position in its tutorial.
    virtual std::shared_ptr<ITutorialStep> CreateStep(int index) = 0;

    bool HasHint = false;
    StepTextHint TextHint;
};

/// One tutorial; its children are its steps, in order.
class TutorialSettings : public Quenwick::Settings::SettingsCollection<TutorialStepSettings> {
public:
    void Fields(Engine::FieldList& fields) override;

    const std::string& TutorialID() const { return GetName(); }
    virtual std::shared_ptr<ITutorial> CreateTutorial();

    ::Utils::AssetReferenceAuto TutorialOverlayPrefab;
};

class TutorialSettingsCollection final : public Quenwick::Settings::SettingsCollection<TutorialSettings> {
public:
    void Fields(Engine::FieldList& fields) override;

    bool Enabled = true;
    bool AllowSkip = false;
    Engine::Ref<Engine::Button> SkipPrefab;
};

} // namespace Orvalis::Framework::Tutorials::Settings
