/*
 * Turns SDL's events into the engine's own and injects them into `Input`. Mouse and finger
 * positions both become fractions of the window first, so they end in the same screen coordinates.
 * The right button becomes a pair of touches; events of other types are dropped.
 */
#include "engine/platform/window_input.h"

#include "engine/input/input.h"
#include "engine/platform/display.h"

#include <SDL.h>

#include <optional>

namespace Engine {
namespace {

constexpr std::int64_t kRealFinger = -1;
constexpr std::int64_t kMirroredFinger = -2;

std::optional<Key> ToKey(const SDL_Keysym& key) {
    // Scancodes name a key's place, so A and D stay put on any layout: on a French keyboard the
    // key marked Q gives A. The keys below go by what the layout makes of them.
    if (key.scancode == SDL_SCANCODE_A)
        return Key::A;
    if (key.scancode == SDL_SCANCODE_D)
        return Key::D;
    switch (key.sym) {
    case SDLK_k:
        return Key::K;
    case SDLK_u:
        return Key::U;
    case SDLK_LEFT:
        return Key::LeftArrow;
    case SDLK_RIGHT:
        return Key::RightArrow;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    default:
        return std::nullopt;
    }
}

/// From fractions of the window, measured from its top left.
Vector2 FractionToScreen(Vector2 fraction) {
    // Fractions run downwards but the drawable's y runs up: (0.25, 0.25) of 800 by 600 becomes
    // (200, 450).
    return Display::DrawableToScreen(Vector2(fraction.x, 1 - fraction.y) * Vector2(Display::DrawableSize()));
}

Vector2 WindowToScreen(SDL_Window& window, int x, int y) {
    Vector2Int size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    // The half aims at the pixel's middle. The event counts in the window's units, which differ
    // from the drawable's at high DPI, so the window's size must divide it.
    return FractionToScreen((Vector2(x, y) + 0.5f) / Vector2(size));
}

void InjectMirroredFingers(Vector2 position, bool pressed) {
    Input::Inject(TouchEvent{kRealFinger, position, pressed});
    // On a screen 1000 wide, a finger at x 300 gets its twin at 700.
    Input::Inject(TouchEvent{kMirroredFinger, {Display::Size().x - position.x, position.y}, pressed});
}

void InjectMotion(const SDL_MouseMotionEvent& event, SDL_Window& window) {
    const Vector2 position = WindowToScreen(window, event.x, event.y);
    Input::Inject(PointerMoveEvent{position});
    // The mask holds the buttons that are down during the move, so the pair moves only in a drag.
    if (event.state & SDL_BUTTON_RMASK)
        InjectMirroredFingers(position, true);
}

void InjectButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    const Vector2 position = WindowToScreen(window, event.x, event.y);
    const bool pressed = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT)
        Input::Inject(PointerButtonEvent{position, pressed});
    else if (event.button == SDL_BUTTON_RIGHT)
        InjectMirroredFingers(position, pressed);
}

} // namespace

void InjectWindowInput(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        InjectMotion(event.motion, window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        InjectButton(event.button, window);
        break;
    case SDL_MOUSEWHEEL:
        Input::Inject(WheelEvent{event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives fingers as fractions already. A moving finger still counts as pressed.
        Input::Inject(TouchEvent{event.tfinger.fingerId, FractionToScreen({event.tfinger.x, event.tfinger.y}),
                                 event.type != SDL_FINGERUP});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = ToKey(event.key.keysym))
            Input::Inject(KeyEvent{*key, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT:
        Input::Inject(TextEvent{event.text.text});
        break;
    default:
        break;
    }
}

} // namespace Engine
