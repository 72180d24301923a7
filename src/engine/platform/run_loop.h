#pragma once

namespace Engine {

class Application;
class Window;

/// Steps the application on the real clock, at the pace that it asks for, until it quits or the window is closed.
/// While the window is minimised the application is paused and the thread sleeps.
void RunInRealTime(Application& application, Window& window);

} // namespace Engine
