#pragma once

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// Passes the window's event on to `Input`, if it is one of the mouse, the keyboard or a touch screen. The right mouse
/// button stands for two fingers, mirrored about the middle of the screen.
void InjectWindowInput(const SDL_Event& event, SDL_Window& window);

} // namespace Engine
