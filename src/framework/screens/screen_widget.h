#pragma once

#include "framework/screens/core/screen_interfaces.h"

#include <utility>

namespace Orvalis::Framework::Screens {

/// A part of a screen with behaviour of its own. It follows its screen through set-up, show, update, hide and clean-up,
/// whether or not its own object is active. One that implements IInitializable is initialised once, after its screen.
class ScreenWidget : public Engine::Component, public Core::IScreenWidget {
public:
    void SetWidgetProvider(Engine::Ref<Core::IWidgetProvider> widgetProvider) final {
        m_WidgetProvider = std::move(widgetProvider);
    }
    Engine::Task<> SetupBeforeShow() final { return OnSetupBeforeShow(); }
    void Show(bool isOnTop) final { OnShow(isOnTop); }
    void UpdateInternal(float time, bool isTopScreen) override { OnUpdate(time, isTopScreen); }
    void Hide(bool stayOnStack, bool isOnTop) final { OnHide(stayOnStack, isOnTop); }
    void CleanUp() final { OnCleanUp(); }

protected:
    virtual Engine::Task<> OnSetupBeforeShow() { return {}; }
    virtual void OnShow(bool /*isOnTop*/) {}
    virtual void OnUpdate(float /*time*/, bool /*isTopScreen*/) {}
    virtual void OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {}
    virtual void OnCleanUp() {}

    Engine::Ref<Core::IWidgetProvider> m_WidgetProvider;
};

} // namespace Orvalis::Framework::Screens
