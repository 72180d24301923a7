/*
 * Declares a message dialog that can be reused with other texts, since the message arrives with
 * each set-up and is not a serialised field.
 */
#pragma once

#include "framework/screens/text_helper.h"
#include "game/gui/sliding_screen.h"

#include <string>

namespace Engine {
class Button;
}

namespace Gui::Screens {

/// Shows its set-up argument as a message.
class OkDialogScreen final : public SlidingScreenView<OkDialogScreen, std::string>,
                             public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

protected:
    // The parameter has to match the std::string among the base's template arguments.
    Engine::Task<> OnSetupBeforeShow(std::string text) override;

private:
    Engine::Ref<Engine::Button> m_OkButton;
    Engine::Ref<Framework::Screens::TextHelper> m_DialogText;
};

} // namespace Gui::Screens
