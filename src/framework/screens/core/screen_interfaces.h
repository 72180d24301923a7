#pragma once

#include "engine/core/task.h"
#include "engine/scene/transform.h"
#include "framework/core/namespaces.h"
#include "framework/screens/core/screen_id.h"

#include <memory>
#include <typeindex>

/// What a screen item asks of a screen and its widgets, and what they may ask of it.
namespace Orvalis::Framework::Screens::Core {

class IScreenHolder;

class IWidgetProvider {
public:
    virtual ~IWidgetProvider() = default;

    /// Copies a widget and registers the copy with this screen. After the screen's first show the copy is set up at
    /// once, but it is told to show only when the screen next becomes visible.
    template <class T>
    Engine::Ref<T> InstantiateWidget(const Engine::Ref<T>& original, const Engine::Ref<Engine::Transform>& parent,
                                     bool worldPositionStays = false, bool registerChildWidgets = false) {
        return CopyWidget(original, parent, worldPositionStays, registerChildWidgets).template As<T>();
    }

    virtual void CloseParentScreen() = 0;
    virtual Engine::Ref<IScreenHolder> GetScreenHolder() const = 0;

protected:
    virtual Engine::Ref<Engine::Component> CopyWidget(const Engine::Ref<Engine::Component>& original,
                                                      const Engine::Ref<Engine::Transform>& parent,
                                                      bool worldPositionStays, bool registerChildWidgets) = 0;
};

class IScreen {
public:
    virtual ~IScreen() = default;

    virtual void StackChange(bool visible, int stackPositionFromTop) = 0;
    virtual void Show(bool isOnTop) = 0;
    virtual Engine::Task<> FadeIn() = 0;
    virtual void ScreenUpdate(float time, bool isTopScreen) = 0;
    virtual void BeforeHide(bool stayOnStack, bool isOnTop) = 0;
    virtual Engine::Task<> FadeOut() = 0;
    virtual void Hide(bool stayOnStack, bool isOnTop) = 0;
    virtual void CleanUp() = 0;
    virtual bool OnCanHideScreen(bool isTopScreen) = 0;
    /// Whether the screens below stay visible.
    virtual bool IsTransparent() const = 0;
    virtual void SetScreenProviders(Engine::Ref<IScreenHolder> screenHolder,
                                    Engine::Ref<IWidgetProvider> widgetProvider) = 0;
    virtual Engine::Task<> WaitForHide() = 0;
    virtual Engine::Task<> WaitForShow() = 0;
};

class IScreenView : public IScreen {
public:
    /// `data` is null for a screen that has never been given an argument.
    virtual Engine::Task<> SetupBeforeShow(std::shared_ptr<IScreenData> data) = 0;
};

class IScreenWidget {
public:
    virtual ~IScreenWidget() = default;

    virtual void SetWidgetProvider(Engine::Ref<IWidgetProvider> widgetProvider) = 0;
    virtual Engine::Task<> SetupBeforeShow() = 0;
    virtual void Show(bool isOnTop) = 0;
    virtual void UpdateInternal(float time, bool isTopScreen) = 0;
    virtual void Hide(bool stayOnStack, bool isOnTop) = 0;
    virtual void CleanUp() = 0;
};

/// Renders what a screen stands on. A rendering is made and released under a descriptor, the screen's class.
class IScreenBackground {
public:
    virtual ~IScreenBackground() = default;

    virtual void Init() = 0;
    virtual void CleanUp(std::type_index descriptor) = 0;
    virtual Engine::Task<> RenderBackground(std::type_index descriptor) = 0;
    virtual void RenderBackgroundInstant(std::type_index descriptor) = 0;
};

} // namespace Orvalis::Framework::Screens::Core
