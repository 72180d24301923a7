#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen.h"
#include "game/data/user/user.h"

namespace Engine {
class Button;
}

namespace Gui::Screens {

/// Offers the profile in the cloud and the one on the device. Either choice only closes it.
class SelectProfileScreen final : public Framework::Screens::ScreenView<SelectProfileScreen>,
                                  public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override;

    void SelectServer() { CloseScreen(); }
    void SelectLocal() { CloseScreen(); }

private:
    Engine::Ref<Engine::Button> m_ServerButton;
    Engine::Ref<Engine::Button> m_LocalButton;

    Engine::Ref<Quenwick::User::User> m_User;
};

} // namespace Gui::Screens
