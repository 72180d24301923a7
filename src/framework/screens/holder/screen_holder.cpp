/*
 * Runs show and close requests one at a time against a stack of screen items. A request is
 * appended to the queue, and the first one starts a runner that awaits each operation until the
 * queue is empty. Process picks the routine by the operation's class; the routine changes the
 * stack, runs the transition and then tells the derived holder. While an item is in transition
 * m_Moving names it, so that Recover can take it off the stack if something throws.
 */
#include "framework/screens/holder/screen_holder.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"
#include "engine/serialization/codecs.h"
#include "framework/screens/holder/screen_item.h"
#include "framework/screens/holder/screen_locator.h"
#include "framework/screens/holder/screen_operations.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Screens {
namespace {

/// A failure that a wait of the operation takes, at once or in the next frame, is the awaiting flow's to report.
Task<> ReportUnlessTaken(Ref<IScreenItem> failed, std::exception_ptr failure) {
    // The waits poll a flag, so a waiting flow may notice the failure only a frame after
    // FailOperation.
    co_await NextFrame();
    // There is no item when a close throws outside a transition, for example from OnScreenClosed.
    // No wait can have taken such a failure, so it is reported.
    if (!failed || !failed->IsFailureTaken())
        ReportUnobservedException(failure);
}

} // namespace

void ScreenHolder::Fields(FieldList& fields) {
    fields.Add("m_ScreenRootTransform", m_ScreenRootTransform);
    fields.Add("m_InputBlockerRootTransform", m_InputBlockerRootTransform);
}

void ScreenHolder::Initialize(Ref<Framework::Core::IContext> sceneContext,
                              std::shared_ptr<Core::IScreenLoader> screenLoader,
                              Ref<Core::IInputBlocker> inputBlocker) {
    m_Context = std::move(sceneContext);
    m_ScreenLoader = std::move(screenLoader);
    m_InputBlocker = std::move(inputBlocker);
    m_InputBlocker->SetParent(m_InputBlockerRootTransform);
    m_InputBlocker->SetBlocker(IsInputBlocked());
    m_LoadingShown = false;
    m_ProcessIsRunning = false;
    m_TransparentStack = true;
    m_BackActionEnabled = true;
    m_ScreenLocator = std::make_shared<ScreenLocator>(true);
}

void ScreenHolder::SetLoadingOverlay(Ref<Core::IScreenLoadingOverlay> overlay) {
    m_Loading = std::move(overlay);
    m_Loading->Init();
}

void ScreenHolder::DeInitialize() {
    // The stack itself is left as it is, so the positions stay valid through the loop.
    for (int position = 0; position < Count(); ++position) {
        At(position)->BeforeHide(false, position);
        At(position)->HideInstant(false, position);
    }
    m_ScreenLocator->OnDestroy();
    for (const Item& item : m_ScreenLocator->GetAll<IScreenItem>())
        item->DeInitialize();
}

Ref<Core::IScreenView> ScreenHolder::GetTopOnStack() const {
    return m_ScreenStack.empty() ? nullptr : At(0)->GetScreen();
}

Ref<Core::ICloseScreenOperation> ScreenHolder::Close(std::type_index screenType) {
    const auto operation = std::make_shared<CloseScreenOperation>(screenType);
    Queue(operation);
    return operation;
}

Ref<Core::ICloseScreenOperation> ScreenHolder::CloseUntil(std::type_index type, bool fast) {
    const auto operation = std::make_shared<CloseUntilScreenOperation>(type);
    operation->SetType(fast);
    Queue(operation);
    return operation;
}

void ScreenHolder::RegisterTransparency(const Ref<Core::IScreenTransparency>& receiver) {
    // A second registration adds no second entry, but the receiver is told the present state
    // again.
    if (std::ranges::count(m_TransparencyReceivers, receiver) == 0)
        m_TransparencyReceivers.push_back(receiver);
    receiver->SetTransparency(m_TransparentStack);
}

void ScreenHolder::UnregisterTransparency(const Ref<Core::IScreenTransparency>& receiver) {
    std::erase(m_TransparencyReceivers, receiver);
}

void ScreenHolder::CloseLast() {
    if (!m_ProcessIsRunning && !m_ScreenStack.empty())
        Close(At(0)->GetScreenType());
}

std::shared_ptr<::Core::Interfaces::IInputBlockingTicket> ScreenHolder::GetInputBlockingTicket() {
    // The holder keeps the ticket too, so a caller that merely drops its pointer leaves input
    // blocked. Only Dispose ends it.
    auto ticket = m_BlockingOperations.emplace_back(std::make_shared<InputBlockingTicket>(this));
    m_InputBlocker->SetBlocker(true);
    return ticket;
}

void ScreenHolder::RemoveBlockingTicket(const InputBlockingTicket& ticket) {
    // A ticket disposed of twice is simply not found the second time. The blocker then follows the
    // tickets that are left: with two out, disposing of one keeps input blocked.
    std::erase_if(m_BlockingOperations, [&](const auto& each) { return each.get() == &ticket; });
    m_InputBlocker->SetBlocker(IsInputBlocked());
}

void ScreenHolder::Update() {
    if (m_ScreenLocator)
        m_ScreenLocator->OnUpdate(Time::Delta());
    if (m_BackActionEnabled && Input::KeyDown(Key::Escape))
        OnBackAction();
}

Ref<Core::IScreenView> ScreenHolder::FindOnStack(std::type_index screenType, bool onlyTopPosition) const {
    const auto position = PositionOf(screenType);
    return position && (*position == 0 || !onlyTopPosition) ? At(*position)->GetScreen() : nullptr;
}

// There is one item per screen class, registered before its screen is loaded, so preloading and
// every later show share it.
ScreenHolder::Item ScreenHolder::GetItem(std::type_index screenType) {
    if (Item existing = m_ScreenLocator->FindItem(screenType))
        return existing;
    const auto item = std::make_shared<ScreenItem>(screenType);
    item->SetDependencies(this, m_Context, m_ScreenLoader);
    m_ScreenLocator->Register(std::shared_ptr<IScreenItem>(item));
    return item;
}

ScreenHolder::Item ScreenHolder::QueueShow(const Item& item, bool addOnTop) {
    // Marked before it is queued, so that a WaitForShow made right after the call has a set flag
    // to wait on and ShowScreen finds the chosen placement.
    item->BeginOperation(addOnTop);
    Queue(item.As<Object>()->shared_from_this());
    return item;
}

void ScreenHolder::Queue(std::shared_ptr<Object> operation) {
    m_ScreenOperations.push_back(std::move(operation));
    // A running runner reaches the new operation in its own loop. A second one would let two
    // transitions change the stack at the same time.
    if (!m_ProcessIsRunning)
        ProcessOperationQueue().Forget();
}

Task<> ScreenHolder::ProcessOperationQueue() {
    m_ProcessIsRunning = true;
    const auto ticket = GetInputBlockingTicket();
    while (!m_ScreenOperations.empty() && !IsDestroyed()) {
        // Moved out before the pop, so that the operation stays alive across the await while
        // others join the queue.
        const auto operation = std::move(m_ScreenOperations.front());
        m_ScreenOperations.pop_front();
        try {
            co_await Process(operation);
        } catch (...) {
            // An operation that loses its scene half-way has nothing left to do, and nothing has gone wrong.
            if (!IsDestroyed())
                Recover(Ref(operation).As<IScreenItem>(), std::current_exception());
        }
    }
    ticket->Dispose();
    m_ProcessIsRunning = false;
}

Task<> ScreenHolder::Process(Ref<Object> operation) {
    if (const Item item = operation.As<IScreenItem>()) {
        co_await ShowScreen(item);
        // Reached also when ShowScreen returns early because the screen is already in place, so
        // those waits end as well. After a throw, FailOperation ends them instead.
        item->EndOperation();
    } else if (const auto closeUntil = operation.As<CloseUntilScreenOperation>()) {
        co_await CloseScreensAbove(closeUntil->ScreenType(), closeUntil->FastClose());
        closeUntil->SetDone();
    } else if (const auto close = operation.As<CloseScreenOperation>()) {
        co_await CloseScreen(close->ScreenType());
        close->SetDone();
    }
}

/// Puts away the screen that was half shown or half hidden, and makes the rest of the stack usable again.
void ScreenHolder::Recover(const Item& shown, const std::exception_ptr& failure) {
    // With nothing in transition this is null and the erase matches nothing. The item being shown
    // then takes the blame, as when its loading fails.
    const Item broken = std::exchange(m_Moving, nullptr);
    std::erase(m_ScreenStack, broken);
    const Item& failed = broken ? broken : shown;
    ReportUnlessTaken(failed, failure).Forget();

    RunLogged("Restoring the screens", [&] {
        // An item still on the stack, say after OnTopScreenChanged threw, keeps its screen and
        // only its waits fail.
        if (failed)
            failed->FailOperation(failure, PositionOf(failed->GetScreenType()).has_value());
        HideLoading(false);
        // ShowScreen may already have told the old top that it is no longer on top; this makes it
        // the top again.
        if (!m_ScreenStack.empty())
            At(0)->ShowInstant(true, 0);
        UpdateVisibility();
        UpdateTransparency();
    });
}

Task<> ScreenHolder::ShowScreen(Item item) {
    const std::type_index type = item->GetScreenType();
    if (m_ScreenStack.empty())
        item->BeginOperation(true); // there is no top to go below
    const bool addOnTop = item->AddOnTop();
    // On top, only the present top counts as already shown, and a buried screen is moved up. Below
    // the top, any place on the stack will do.
    if (addOnTop ? PositionOf(type) == 0 : PositionOf(type).has_value())
        co_return;

    // The overlay covers only the loading of a screen that will be on top. One that goes below
    // loads behind the present top.
    if (addOnTop && !item->IsInitialized()) {
        m_LoadingShown = true;
        if (m_Loading)
            m_Loading->Show(type, item).Forget();
    }
    if (addOnTop && !m_ScreenStack.empty())
        At(0)->SetNotOnTop();

    co_await item->Initialize();
    PutOnStack(item, addOnTop);
    // Set only after PutOnStack: if that throws, the item still has its old place, and Recover
    // must not remove it.
    m_Moving = item;
    co_await item->ShowAsync();
    m_Moving = nullptr;

    HideLoading(item->HasOwnBackground());
    // Done after the fade-in, so that the old screens stay visible behind the arriving one. A
    // screen put below the top has been shown in any case, and is hidden here if the top is not
    // transparent.
    UpdateVisibility();
    UpdateTransparency();
    // The former top is now at position 1. When this is the only screen there is none, and the
    // hook gets an empty value.
    if (addOnTop)
        OnTopScreenChanged(TypeAt(1), type);
}

void ScreenHolder::PutOnStack(const Item& item, bool addOnTop) {
    // The front is the bottom screen. Refusing it also means that another screen is left after the
    // erase, so there is always a top to go below.
    if (!m_ScreenStack.empty() && m_ScreenStack.front() == item)
        throw std::logic_error("You are showing first screen again!! this is not allowed!!!");
    std::erase(m_ScreenStack, item);
    // The top is the last element. Adding C to [A, B] gives [A, B, C] on top and [A, C, B]
    // otherwise.
    m_ScreenStack.insert(m_ScreenStack.end() - (addOnTop ? 0 : 1), item);
}

Task<> ScreenHolder::CloseScreen(std::type_index screenType) {
    // RemoveAt needs a screen left over to become the top, so a single one takes another path.
    if (Count() < 2)
        return CloseLastScreen(screenType);

    HideLoading(false);
    const auto position = PositionOf(screenType);
    // A class that is not on the stack, or a screen that refuses, gives a finished task, and the
    // close still counts as done.
    return position && At(*position)->OnCanHideScreen(*position == 0) ? RemoveAt(*position) : Task<>();
}

Task<> ScreenHolder::CloseScreensAbove(std::type_index screenType, bool fast) {
    if (Count() < 2) {
        co_await CloseLastScreen(screenType);
        co_return;
    }

    HideLoading(false);
    // With the target at 3, a fast close removes positions 2, 1 and 0, so only the last fades out;
    // a slow one removes position 0 three times, each with its fade. If the target is absent
    // nothing closes. The screens are not asked whether they can be hidden.
    for (int above = PositionOf(screenType).value_or(0); above > 0; --above)
        co_await RemoveAt(fast ? above - 1 : 0);
}

Task<> ScreenHolder::CloseLastScreen(std::type_index screenType) {
    if (!PositionOf(screenType))
        co_return;
    if (!CanBeEmpty()) {
        OnCloseLastScreen();
        co_return;
    }

    HideLoading(false);
    // Callers come here with at most one screen, and it has just been found to be of this class.
    const Item item = m_Moving = At(0);
    m_ScreenStack.clear();
    item->BeforeHide(false, 0);
    co_await item->HideAsync(0);
    m_Moving = nullptr;
    OnTopScreenChanged(screenType, std::nullopt);
    OnScreenClosed(screenType, std::nullopt);
}

Task<> ScreenHolder::RemoveAt(int position) {
    const bool topChanges = position == 0;
    const Item item = m_Moving = At(position);
    std::erase(m_ScreenStack, item);
    item->BeforeHide(false, position);

    const Item top = At(0);
    // Shown at place 1, under the closing screen, so that it is already there when the fade-out
    // uncovers it.
    if (topChanges)
        top->ShowInstant(true, 1);
    UpdateVisibility();
    UpdateTransparency();

    if (topChanges) {
        // The closing screen still holds the last place, so the pass above has put lower screens over the new top.
        top->PlaceAt(1);
        co_await item->HideAsync(position);
    } else {
        item->HideInstant(false, position);
    }
    // Cleared before the hooks, so that a throw from one of them is reported without failing a
    // screen that has already been put away.
    m_Moving = nullptr;

    if (topChanges)
        OnTopScreenChanged(item->GetScreenType(), top->GetScreenType());
    OnScreenClosed(item->GetScreenType(), top->GetScreenType());
}

/// A screen is shown exactly when every screen above it is transparent.
void ScreenHolder::UpdateVisibility() {
    // Once false it stays false: with position 0 transparent and 1 opaque, 1 is shown and
    // everything from 2 down is hidden. Position 0 is left to the callers.
    bool visible = true;
    for (int position = 1; position < Count(); ++position) {
        visible = visible && At(position - 1)->IsTransparent();
        if (visible) {
            At(position)->ShowInstant(false, position);
        } else {
            At(position)->BeforeHide(true, position);
            At(position)->HideInstant(true, position);
        }
    }
}

void ScreenHolder::UpdateTransparency() {
    // An empty stack counts as transparent.
    const bool transparent = std::ranges::all_of(m_ScreenStack, [](const Item& item) { return item->IsTransparent(); });
    if (std::exchange(m_TransparentStack, transparent) == transparent)
        return;
    // Goes over a copy, latest registration first, so a receiver may register or unregister from
    // within the call.
    for (const auto& receiver : std::vector(m_TransparencyReceivers.rbegin(), m_TransparencyReceivers.rend())) {
        if (receiver)
            receiver->SetTransparency(transparent);
    }
}

void ScreenHolder::HideLoading(bool hasOwnBackground) {
    // The flag is cleared on the first call, so the several paths that end here hide the overlay
    // once per loading.
    if (std::exchange(m_LoadingShown, false) && m_Loading)
        m_Loading->Hide(hasOwnBackground);
}

Core::OptionalScreenType ScreenHolder::TypeAt(int position) const {
    return position < Count() ? Core::OptionalScreenType(At(position)->GetScreenType()) : std::nullopt;
}

std::optional<int> ScreenHolder::PositionOf(std::type_index screenType) const {
    for (int position = 0; position < Count(); ++position) {
        if (At(position)->GetScreenType() == screenType)
            return position;
    }
    return std::nullopt;
}

} // namespace Orvalis::Framework::Screens
