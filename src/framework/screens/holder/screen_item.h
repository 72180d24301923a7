/*
 * Ties one screen class to the view, widgets, background and data that belong to it. Orders reach
 * the object through IScreenItem, while the parts of the screen reach back through
 * IWidgetProvider, for example to close the screen they stand on. The constructor takes only the
 * type; the holder, context and loader come through SetDependencies. State is kept between calls
 * in plain flags, several of which the inline accessors report directly.
 */
#pragma once

#include "framework/core/dependencies/context.h"
#include "framework/screens/core/holder_parts.h"

#include <exception>
#include <memory>
#include <typeindex>
#include <vector>

namespace Orvalis::Framework::Screens {

/// Loads one screen on its first show, and carries out its holder's orders on that screen and its widgets.
class ScreenItem final : public Engine::Object, public IScreenItem, public Core::IWidgetProvider {
public:
    // A std::type_index can't be default constructed, so no item exists without a screen class.
    explicit ScreenItem(std::type_index screenType) : m_ScreenType(screenType) {}

    void SetDependencies(Engine::Ref<Core::IScreenHolder> screenHolder,
                         Engine::Ref<Framework::Core::IContext> sceneContext,
                         Engine::Ref<Core::IScreenLoader> screenLoader);

    Engine::Task<> Initialize() override;
    void DeInitialize() override;
    bool IsInitialized() const override { return m_Initialized; }

    std::type_index GetScreenType() const override { return m_ScreenType; }
    Engine::Ref<Core::IScreenView> GetScreen() const override { return m_Screen; }
    // Hands out the stored pointer by reference, so a caller can replace or reset the data and not
    // just read it.
    std::shared_ptr<Core::IScreenData>& ScreenData() override { return m_ScreenData; }
    // Goes straight through m_Screen, so a screen has to be there before the call. The same holds
    // for OnCanHideScreen.
    bool IsTransparent() const override { return m_Screen->IsTransparent(); }
    // ScreenLoadingOverlay asks this to decide whether to clean up the background it rendered
    // itself.
    bool HasOwnBackground() const override { return static_cast<bool>(m_ScreenBackground); }
    bool OnCanHideScreen(bool isTopScreen) override { return m_Screen->OnCanHideScreen(isTopScreen); }

    void BeginOperation(bool addOnTop) override;
    // Leaves m_AddOnTop as it is, so AddOnTop keeps its last answer after the operation has ended.
    void EndOperation() override { m_ShowOperationState = false; }
    bool AddOnTop() const override { return m_AddOnTop; }
    void FailOperation(std::exception_ptr failure, bool isOnStack) override;
    bool IsFailureTaken() const override { return m_FailureTaken; }
    Engine::Task<> WaitForShow() override;
    Engine::Task<> WaitForHide() override;

    Engine::Task<> ShowAsync() override;
    void ShowInstant(bool willBeOnTop, int stackPositionFromTop) override;
    void PlaceAt(int stackPositionFromTop) override;
    // Changes the flag alone; neither the screen nor a widget is called here.
    void SetNotOnTop() override { m_TopScreen = false; }
    void OnUpdate(float time) override;
    void BeforeHide(bool stayOnStack, int stackPositionFromTop) override;
    Engine::Task<> HideAsync(int stackPositionFromTop) override;
    void HideInstant(bool stayOnStack, int stackPositionFromTop) override;

    void CloseParentScreen() override;
    Engine::Ref<Core::IScreenHolder> GetScreenHolder() const override { return m_ScreenHolder; }

private:
    /// Whether somebody waits for a widget's registration to end.
    enum class Registration { Awaited, Forgotten };

    Engine::Ref<Engine::Component> CopyWidget(const Engine::Ref<Engine::Component>& original,
                                              const Engine::Ref<Engine::Transform>& parent, bool worldPositionStays,
                                              bool registerChildWidgets) override;
    // Takes the list by value, so the task keeps its own copy even if the caller's vector changes
    // during a wait.
    Engine::Task<> RegisterWidgets(std::vector<Engine::Ref<Core::IScreenWidget>> widgets);
    Engine::Task<> RegisterWidget(Engine::Ref<Core::IScreenWidget> widget, Registration registration);
    template <class Visit>
    void ForEachWidget(Visit visit);

    Engine::Task<> SetupWidgets();
    void ShowNow(bool willBeOnTop, int stackPositionFromTop);
    void HideNow(bool isOnStack, int stackPositionFromTop);
    void CleanUp();
    // Takes a pointer to a member, since a bool passed by value would never show a later change.
    Engine::Task<> WaitWhileSet(bool ScreenItem::* flag);

    std::type_index m_ScreenType;
    Engine::Ref<Framework::Core::IContext> m_Context;
    Engine::Ref<Core::IScreenLoader> m_ScreenLoader;
    Engine::Ref<Core::IScreenHolder> m_ScreenHolder;

    Engine::Ref<Core::IScreenView> m_Screen;
    Engine::Ref<Engine::GameObject> m_ScreenObject;
    Engine::Ref<Core::IScreenBackground> m_ScreenBackground;
    std::vector<Engine::Ref<Core::IScreenWidget>> m_Widgets;
    std::shared_ptr<Core::IScreenData> m_ScreenData;
    // Null while there is no failure. IsFailureTaken reports the flag below, not whether this
    // pointer is set.
    std::exception_ptr m_Failure;
    bool m_FailureTaken = false;

    bool m_AutoSetupNewWidgets = false;
    bool m_Visible = false;
    bool m_TopScreen = false;
    bool m_Initialized = false;
    bool m_ShowOperationState = false;
    bool m_AddOnTop = false;
    bool m_IsScreenOnStack = false;
};

} // namespace Orvalis::Framework::Screens
