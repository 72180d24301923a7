/*
 * Turns the frame's pointer input into calls on the handlers under the pointer. A press captures
 * two sets of handlers, for pressing and for dragging, which may sit on different objects. It then
 * ends in one of two ways: as a click, or, once the pointer has moved far enough and something can
 * be dragged, as a drag. OnPointerUp is sent in both cases, ahead of OnBeginDrag or
 * OnPointerClick.
 */
#include "engine/ui/detail/pointer_router.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

constexpr float kDragThreshold = 10;

/// The enabled handlers of the nearest object that has any, from the graphic upwards.
template <class Handler>
std::vector<Ref<Handler>> FindHandlers(const Ref<Graphic>& graphic) {
    for (Ref<Transform> node = graphic ? graphic->GetTransform() : nullptr; node; node = node->Parent()) {
        std::vector<Ref<Handler>> handlers = node->GetComponents<Handler>();
        // Disabled handlers go first, so an object with no enabled ones is passed over in favour
        // of its ancestors.
        std::erase_if(handlers, [](const Ref<Handler>& each) { return !each.template As<Component>()->IsEnabled(); });
        if (!handlers.empty())
            return handlers;
    }
    return {};
}

/// Such a button swallows the click, also for the handlers beside it, such as its sound.
bool IsDisabledButton(const Ref<IPointerHandler>& handler) {
    const auto button = handler.As<Button>();
    return button && !button->Interactable();
}

/// Skips the handlers that an earlier one has destroyed.
template <class Handler, class Method, class Argument>
void Notify(const std::vector<Ref<Handler>>& handlers, Method method, const Argument& argument) {
    for (const Ref<Handler>& handler : handlers) {
        if (handler)
            (*handler.*method)(argument);
    }
}

} // namespace

void PointerRouter::Update() {
    m_Event.Position = Input::PointerPosition();
    if (Input::PointerDown())
        Press();
    else if (Input::PointerHeld())
        Move();
    // Tested apart from the press, so a press and release within one frame still make a click.
    if (Input::PointerUp())
        Release();
    if (Input::Wheel() != 0)
        Notify(FindHandlers<IWheelHandler>(Ui::HitTest(m_Event.Position)), &IWheelHandler::OnWheel, Input::Wheel());
}

void PointerRouter::Press() {
    const Ref<Graphic> hit = Ui::HitTest(m_Event.Position);
    m_Event.PressPosition = m_Event.Position;
    m_Pressed = FindHandlers<IPointerHandler>(hit);
    m_Dragged = FindHandlers<IDragHandler>(hit);
    m_Dragging = false;
    Notify(m_Pressed, &IPointerHandler::OnPointerDown, m_Event);
}

void PointerRouter::Move() {
    if (!m_Dragging) {
        // Without drag handlers the press survives any distance, and can still click if released
        // over the same handlers.
        if (m_Dragged.empty() || glm::distance(m_Event.Position, m_Event.PressPosition) < kDragThreshold)
            return;
        m_Dragging = true;
        // Ending the press here lets a held button rise as the drag begins. The drag handlers then
        // get OnBeginDrag and OnDrag in the same frame.
        EndPress();
        Notify(m_Dragged, &IDragHandler::OnBeginDrag, m_Event);
    }
    Notify(m_Dragged, &IDragHandler::OnDrag, m_Event);
}

void PointerRouter::Release() {
    // The flag is cleared before the handlers run, and returning means that a drag never ends in a
    // click.
    if (std::exchange(m_Dragging, false)) {
        Notify(m_Dragged, &IDragHandler::OnEndDrag, m_Event);
        return;
    }
    const auto pressed = EndPress();
    // The handlers are compared, not the graphics, so pressing a button's icon and releasing on
    // its label still clicks. One disabled button among them cancels the click for all.
    if (pressed == FindHandlers<IPointerHandler>(Ui::HitTest(m_Event.Position)) &&
        std::ranges::none_of(pressed, IsDisabledButton))
        Notify(pressed, &IPointerHandler::OnPointerClick, m_Event);
}

std::vector<Ref<IPointerHandler>> PointerRouter::EndPress() {
    // Emptying m_Pressed before notifying ensures that one press sends OnPointerUp only once.
    const auto pressed = std::exchange(m_Pressed, {});
    Notify(pressed, &IPointerHandler::OnPointerUp, m_Event);
    return pressed;
}

} // namespace Engine
