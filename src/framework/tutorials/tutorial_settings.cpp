/*
 * Lists the serialized fields of the tutorial settings and creates a Tutorial from them.
 * Subclasses add their own fields after those of their base class.
 */
#include "framework/tutorials/tutorial_settings.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/controls/button.h"

using namespace Engine;

namespace Orvalis::Framework::Tutorials::Settings {

void StepTextHint::Fields(FieldList& fields) {
    fields.Add("Text", Text);
    fields.Add("HasPosition", HasPosition);
    fields.Add("Position", Position);
}

void TutorialStepSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("HasHint", HasHint);
    fields.Add("TextHint", TextHint);
}

void TutorialSettings::Fields(FieldList& fields) {
    SettingsCollection::Fields(fields);
    fields.Add("TutorialOverlayPrefab", TutorialOverlayPrefab);
}

// The Tutorial constructor keeps a reference to these settings and creates every step at once, so
// the children must be in place before this call.
std::shared_ptr<ITutorial> TutorialSettings::CreateTutorial() {
    return std::make_shared<Tutorial>(this);
}

void TutorialSettingsCollection::Fields(FieldList& fields) {
    SettingsCollection::Fields(fields);
    fields.Add("Enabled", Enabled);
    fields.Add("AllowSkip", AllowSkip);
    fields.Add("SkipPrefab", SkipPrefab);
}

} // namespace Orvalis::Framework::Tutorials::Settings
