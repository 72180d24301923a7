#pragma once

namespace Engine {

class Application;
class Window;

/// Steps the application on the real clock, at the pace that it asks for, until it quits or the window is closed. A
/// window that is lost (`Window::Loss`) ends the launch as a failure does (`EndLaunch`). While the window is minimised
/// the application is paused and the thread sleeps.
void RunInRealTime(Application& application, Window& window);

} // namespace Engine
