/*
 * Takes one screen object and its widgets through loading, showing, hiding and clean-up. Both ways
 * of showing end in ShowNow and both ways of hiding in HideNow, where m_Visible keeps the Show and
 * Hide hooks from running twice in a row. m_IsScreenOnStack is separate, since a covered screen is
 * hidden but still on the stack. Waiting flows poll these flags and rethrow the stored failure, so
 * each path has to leave them right.
 */
#include "framework/screens/holder/screen_item.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "engine/scene/instantiate.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/core/i_screen_holder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

using namespace Engine;
using Orvalis::Framework::Core::IContext;
using Orvalis::Framework::Core::IStarteable;
using Orvalis::Framework::Screens::Core::IScreenWidget;

namespace Orvalis::Framework::Screens {

namespace {

using IInitializable = Framework::Core::IInitializable<>;
using IInitializableAsync = Framework::Core::IInitializeWithContextAsync<>;

constexpr const char* kNotInitialized = "You are doing something wrong! Screen is not initialized yet. Wait for it!!!";

// A screen or widget that has both kinds of initialisation gets the plain one.

Task<> InitializePart(const Ref<Object>& part, const Ref<IContext>& context) {
    if (const auto plain = part.As<IInitializable>())
        plain->Initialize(context);
    else if (const auto awaitable = part.As<IInitializableAsync>())
        return awaitable->InitializeAsync(context);
    return {};
}

void DeInitializePart(const Ref<Object>& part) {
    if (const auto plain = part.As<IInitializable>())
        plain->DeInitialize();
    else if (const auto awaitable = part.As<IInitializableAsync>())
        awaitable->DeInitialize();
}

} // namespace

/// By index, so that a widget registered on the way is visited too. A destroyed one is not.
template <class Visit>
void ScreenItem::ForEachWidget(Visit visit) {
    for (std::size_t i = 0; i < m_Widgets.size(); ++i) {
        if (const Ref<IScreenWidget> widget = m_Widgets[i])
            visit(widget);
    }
}

void ScreenItem::SetDependencies(Ref<Core::IScreenHolder> screenHolder, Ref<IContext> sceneContext,
                                 Ref<Core::IScreenLoader> screenLoader) {
    m_ScreenHolder = std::move(screenHolder);
    m_Context = std::move(sceneContext);
    m_ScreenLoader = std::move(screenLoader);
    m_Initialized = false;
}

Task<> ScreenItem::Initialize() {
    if (m_Initialized)
        co_return;

    Destroy(m_ScreenObject); // what an earlier, failed attempt left
    m_Screen = co_await m_ScreenLoader->LoadScreen(m_ScreenType, m_ScreenHolder->GetScreenRoot());
    m_ScreenObject = m_Screen.As<Component>()->GetGameObject();
    // The object is new, so the first ShowNow has to activate it and run its Show hooks.
    m_Visible = false;
    m_TopScreen = false;
    m_Screen->SetScreenProviders(m_ScreenHolder, this);
    // Registration must not set the widgets up yet; ShowAsync does that for the whole list.
    m_AutoSetupNewWidgets = false;

    m_ScreenBackground = m_ScreenObject->GetComponent<Core::IScreenBackground>();
    if (m_ScreenBackground)
        m_ScreenBackground->Init();

    auto widgets = m_ScreenObject->GetComponentsInChildren<IScreenWidget>(Inactive::Include);
    co_await InitializePart(m_Screen.As<Object>(), m_Context);
    co_await RegisterWidgets(std::move(widgets));
    if (const auto starteable = m_Screen.As<IStarteable>())
        starteable->OnStart();
    // Set last, so that a throw on the way leaves it false and the next call loads afresh.
    m_Initialized = true;
}

void ScreenItem::DeInitialize() {
    if (!m_Initialized)
        throw std::logic_error(fmt::format("{} {}", kNotInitialized, FullTypeName(m_ScreenType)));

    if (m_ScreenBackground)
        m_ScreenBackground->CleanUp(m_ScreenType);
    // Widgets go before their screen, the reverse of Initialize.
    ForEachWidget([](const Ref<IScreenWidget>& widget) { DeInitializePart(widget.As<Object>()); });
    m_Widgets.clear();
    DeInitializePart(m_Screen.As<Object>());
    m_Context = nullptr;
}

void ScreenItem::BeginOperation(bool addOnTop) {
    m_AddOnTop = addOnTop;
    m_ShowOperationState = true;
    // Drops the last failure, or waits on this show would rethrow an old one.
    m_Failure = nullptr;
    m_FailureTaken = false;
}

void ScreenItem::FailOperation(std::exception_ptr failure, bool isOnStack) {
    m_Failure = std::move(failure);
    m_FailureTaken = false;
    m_ShowOperationState = false;
    // A screen that never got as far as the stack has nothing to put away, and after a failed load
    // it may have no object at all.
    if (isOnStack || !m_IsScreenOnStack)
        return;

    // The screen's own hooks may be what is broken, so it is switched off whatever they do.
    RunLogged(TypeName(m_ScreenType), [this] { HideInstant(false, 0); });
    // A hook that throws stops HideInstant before it resets these, so they are set here again.
    // Clearing m_IsScreenOnStack also releases WaitForHide.
    m_ScreenObject->SetActive(false);
    m_Visible = false;
    m_IsScreenOnStack = false;
}

Task<> ScreenItem::WaitForShow() {
    return WaitWhileSet(&ScreenItem::m_ShowOperationState);
}

Task<> ScreenItem::WaitForHide() {
    // While the show is still queued the on-stack flag is not set yet, and waiting on that alone
    // would end at once.
    co_await WaitForShow();
    co_await WaitWhileSet(&ScreenItem::m_IsScreenOnStack);
}

Task<> ScreenItem::ShowAsync() {
    if (m_ScreenBackground && m_AddOnTop)
        co_await m_ScreenBackground->RenderBackground(m_ScreenType);
    // Set before the set-up, so that if the set-up throws, FailOperation puts the screen away.
    m_IsScreenOnStack = true;
    co_await m_Screen->SetupBeforeShow(m_ScreenData);
    // The argument serves one show. The carrier stays, holding a default value for a later show
    // that brings none.
    if (m_ScreenData)
        m_ScreenData->CleanUp();

    // Copied, because another show queued for this item during the awaits below would change
    // m_AddOnTop.
    const bool onTop = m_AddOnTop;
    // Switched on before SetupWidgets copies the list: widgets made from here on are set up by
    // their registration, and no widget is missed.
    m_AutoSetupNewWidgets = true;
    co_await SetupWidgets();
    ShowNow(onTop, onTop ? 0 : 1);
    if (onTop)
        co_await m_Screen->FadeIn();
}

// Brings back a screen that is already on the stack, so there is no set-up, argument or fade.
void ScreenItem::ShowInstant(bool willBeOnTop, int stackPositionFromTop) {
    if (m_ScreenBackground)
        m_ScreenBackground->RenderBackgroundInstant(m_ScreenType);
    m_IsScreenOnStack = true;
    ShowNow(willBeOnTop, stackPositionFromTop);
}

void ScreenItem::PlaceAt(int stackPositionFromTop) {
    const Ref<Transform>& transform = m_ScreenObject->GetTransform();
    // The last sibling is drawn on top. Among five children, position 0 becomes index 4 and
    // position 1 becomes index 3.
    transform->SetSiblingIndex(transform->Parent()->ChildCount() - 1 - stackPositionFromTop);
}

void ScreenItem::OnUpdate(float time) {
    if (!m_IsScreenOnStack || !m_Visible)
        return;
    m_Screen->ScreenUpdate(time, m_TopScreen);

    std::erase_if(m_Widgets, [](const Ref<IScreenWidget>& widget) { return !widget; });
    // A widget that is registered on the way waits for the next frame; an update may also empty the list.
    for (std::size_t i = 0, count = m_Widgets.size(); i < std::min(count, m_Widgets.size()); ++i) {
        if (m_Widgets[i])
            m_Widgets[i]->UpdateInternal(time, m_TopScreen);
    }
}

void ScreenItem::BeforeHide(bool stayOnStack, int stackPositionFromTop) {
    // The holder calls this for every covered screen on each pass, and those already hidden must
    // not hear it again.
    if (m_Visible)
        m_Screen->BeforeHide(stayOnStack, stackPositionFromTop == 0);
}

Task<> ScreenItem::HideAsync(int stackPositionFromTop) {
    // Only logged; the fade-out and the hiding still go ahead.
    if (!m_Visible || !m_TopScreen)
        LogError(
            "Screen is closed asynchronously so it has to be visible!!! If you see this something is in deep shit!!!");
    co_await m_Screen->FadeOut();
    HideInstant(false, stackPositionFromTop);
}

void ScreenItem::HideInstant(bool stayOnStack, int stackPositionFromTop) {
    if (!m_Initialized)
        throw std::logic_error(kNotInitialized);
    HideNow(stayOnStack, stackPositionFromTop);
    if (!stayOnStack)
        CleanUp();
    // Cleared after the clean-up, so WaitForHide ends only when the screen is completely put away.
    m_IsScreenOnStack = stayOnStack;
}

void ScreenItem::CloseParentScreen() {
    // This goes through the holder's queue, so a call made during a transition takes effect after
    // it.
    m_ScreenHolder->Close(m_ScreenType);
}

Ref<Component> ScreenItem::CopyWidget(const Ref<Component>& original, const Ref<Transform>& parent,
                                      bool worldPositionStays, bool registerChildWidgets) {
    const Transform& place = *original->GetTransform();
    Ref<Component> copy = worldPositionStays ? Instantiate(original, {place.Position(), place.Rotation()}, parent)
                                             : Instantiate(original, parent);

    // Not awaited, so the caller may get the copy before an asynchronous initialisation has
    // finished.
    RegisterWidget(copy.As<IScreenWidget>(), Registration::Forgotten).Forget();
    if (registerChildWidgets) {
        for (const auto& widget : copy->GetComponentsInChildren<IScreenWidget>(Inactive::Include)) {
            // The copy itself has just been registered and must not enter the list twice.
            if (widget != copy)
                RegisterWidget(widget, Registration::Forgotten).Forget();
        }
    }
    return copy;
}

Task<> ScreenItem::RegisterWidgets(std::vector<Ref<IScreenWidget>> widgets) {
    m_Widgets.clear();
    std::vector<Task<>> registrations;
    for (const auto& widget : widgets)
        registrations.push_back(RegisterWidget(widget, Registration::Awaited));
    return WhenAll(std::move(registrations));
}

Task<> ScreenItem::RegisterWidget(Ref<IScreenWidget> widget, Registration registration) {
    if (!widget) {
        LogError("Registering NULL widget!!! It might be invalid widget script on prefab... (abstract class?)");
        co_return;
    }
    // Listed before its initialisation is awaited, so the list keeps the order of registration
    // however long each one takes.
    m_Widgets.push_back(widget);
    widget->SetWidgetProvider(this);

    if (registration == Registration::Forgotten && !widget.As<IInitializable>() && widget.As<IInitializableAsync>()) {
        LogError("You are Initializing Widget with Async Init by sync call. It might cause some issues!!! "
                 "Use InstantiateWidgetAsync!!!");
    }
    co_await InitializePart(widget.As<Object>(), m_Context);
    if (const auto starteable = widget.As<IStarteable>())
        starteable->OnStart();
    // The widget may have been destroyed during the awaits, so it is tested again.
    if (m_AutoSetupNewWidgets && widget)
        co_await widget->SetupBeforeShow();
}

Task<> ScreenItem::SetupWidgets() {
    // Over a copy, since a widget that is made on the way has just been set up by its registration.
    std::vector<Task<>> setups;
    for (const auto& widget : std::vector(m_Widgets)) {
        if (widget)
            setups.push_back(widget->SetupBeforeShow());
    }
    return WhenAll(std::move(setups));
}

void ScreenItem::ShowNow(bool willBeOnTop, int stackPositionFromTop) {
    PlaceAt(stackPositionFromTop);
    // A screen that is already visible is only moved and told its new position.
    if (!m_Visible) {
        m_ScreenObject->SetActive(true);
        m_Visible = true;
        m_Screen->Show(willBeOnTop);
        ForEachWidget([&](const Ref<IScreenWidget>& widget) { widget->Show(willBeOnTop); });
    }
    m_TopScreen = willBeOnTop;
    // The top reports 0 even when drawn at place 1, as it is while a closing screen fades out
    // above it.
    m_Screen->StackChange(true, willBeOnTop ? 0 : stackPositionFromTop);
}

void ScreenItem::HideNow(bool isOnStack, int stackPositionFromTop) {
    // PlaceAt counts from the last sibling, so a screen that leaves goes to the front, where it
    // takes none of the counted places.
    if (!isOnStack)
        m_ScreenObject->GetTransform()->SetAsFirstSibling();
    m_TopScreen = false;
    m_Screen->StackChange(false, stackPositionFromTop);
    // Closing a screen that was already covered gives it the stack change but no second Hide.
    if (!m_Visible)
        return;

    const bool isOnTop = stackPositionFromTop == 0;
    ForEachWidget([&](const Ref<IScreenWidget>& widget) { widget->Hide(isOnStack, isOnTop); });
    m_Screen->Hide(isOnStack, isOnTop);
    m_Visible = false;
    // Switched off after the hooks, which thus run while the object is still active.
    m_ScreenObject->SetActive(false);
}

void ScreenItem::CleanUp() {
    ForEachWidget([](const Ref<IScreenWidget>& widget) { widget->CleanUp(); });
    m_Screen->CleanUp();
    if (m_ScreenBackground)
        m_ScreenBackground->CleanUp(m_ScreenType);
}

// Serves both waits through a pointer to the flag. FailOperation keeps the failure until the next
// BeginOperation, so every wait on the failed operation throws, and m_FailureTaken tells the
// holder not to report it as well.
Task<> ScreenItem::WaitWhileSet(bool ScreenItem::* flag) {
    co_await WaitWhile([&] { return this->*flag; });
    if (m_Failure) {
        m_FailureTaken = true;
        std::rethrow_exception(m_Failure);
    }
}

} // namespace Orvalis::Framework::Screens
