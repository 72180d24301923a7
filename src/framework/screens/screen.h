#pragma once

#include "framework/screens/core/i_screen_holder.h"

#include <memory>
#include <stdexcept>

namespace Engine {
class CanvasGroup;
}

namespace Orvalis::Framework::Screens {

/// The base of every screen; a screen derives from it through ScreenView. One instance serves all shows of its class.
///
/// A show runs OnSetupBeforeShow, OnShow, OnStackChange and OnFadeIn; a close runs OnBeforeHide, OnFadeOut,
/// OnStackChange, OnHide and OnCleanUp. A screen that is only covered is hidden and shown again without the fades, the
/// set-up and the clean-up. A screen that implements IInitializable is initialised once, after it is loaded.
class Screen : public Engine::Component, public Core::IScreenView {
public:
    void Fields(Engine::FieldList& fields) override;

    /// Queues the close of this screen.
    void CloseScreen();

    void StackChange(bool visible, int stackPositionFromTop) final { OnStackChange(visible, stackPositionFromTop); }
    void Show(bool isOnTop) final;
    Engine::Task<> FadeIn() final { return OnFadeIn(); }
    void ScreenUpdate(float time, bool isTopScreen) final { OnUpdate(time, isTopScreen); }
    void BeforeHide(bool stayOnStack, bool isOnTop) final { OnBeforeHide(stayOnStack, isOnTop); }
    Engine::Task<> FadeOut() final { return OnFadeOut(); }
    void Hide(bool stayOnStack, bool isOnTop) final;
    void CleanUp() final;
    bool OnCanHideScreen(bool /*isTopScreen*/) override { return true; }
    bool IsTransparent() const final { return m_IsTransparentScreen; }
    void SetScreenProviders(Engine::Ref<Core::IScreenHolder> screenHolder,
                            Engine::Ref<Core::IWidgetProvider> widgetProvider) final;
    Engine::Task<> WaitForHide() final;
    Engine::Task<> WaitForShow() final;

protected:
    virtual void OnShow(bool /*isOnTop*/) {}
    virtual void OnStackChange(bool /*visible*/, int /*stackPositionFromTop*/) {}
    virtual Engine::Task<> OnFadeIn() { return {}; }
    /// Every frame while the screen is visible.
    virtual void OnUpdate(float /*time*/, bool /*isTopScreen*/) {}
    virtual void OnBeforeHide(bool /*stayOnStack*/, bool /*isOnTop*/) {}
    virtual Engine::Task<> OnFadeOut() { return {}; }
    virtual void OnHide(bool /*stayOnStack*/, bool /*isOnTop*/) {}
    virtual void OnCleanUp() {}

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Core::IWidgetProvider> m_WidgetProvider;
    Engine::Ref<Core::IScreenHolder> m_ScreenHolder;
    bool m_ScreenOnStack = false;
    bool m_ScreenVisible = false;

private:
    bool m_IsTransparentScreen = false;
};

/// A screen with a set-up argument. `TScreen` is the deriving class itself. `TBase` is for a family of screens that
/// share behaviour in a subclass of Screen.
template <class TScreen, class TData1 = void, class TBase = Screen>
class ScreenView : public TBase {
public:
    static constexpr Core::ScreenId<TScreen, TData1> ID{};

    Engine::Task<> SetupBeforeShow(std::shared_ptr<Core::IScreenData> data) final {
        this->m_ScreenOnStack = true;
        const auto* argument = dynamic_cast<const ScreenData<TData1>*>(data.get());
        if (!argument)
            throw std::invalid_argument("The screen " + this->Name() + " was shown without its argument");
        return OnSetupBeforeShow(argument->Data1);
    }

protected:
    virtual Engine::Task<> OnSetupBeforeShow(TData1 data1) = 0;
};

/// A screen without an argument.
template <class TScreen, class TBase>
class ScreenView<TScreen, void, TBase> : public TBase {
public:
    static constexpr Core::ScreenId<TScreen> ID{};

    Engine::Task<> SetupBeforeShow(std::shared_ptr<Core::IScreenData>) final {
        this->m_ScreenOnStack = true;
        return OnSetupBeforeShow();
    }

protected:
    virtual Engine::Task<> OnSetupBeforeShow() { return {}; }
};

} // namespace Orvalis::Framework::Screens
