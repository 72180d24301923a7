#pragma once

#include "engine/core/ref.h"
#include "engine/math/rect.h"

namespace Engine {

class DrawList;
class Graphic;
class RectTransform;

/// The interface of all enabled canvases. Screen points are pixels from the bottom left. Nothing here needs GL.
namespace Ui {

/// The topmost graphic that a pointer at this point would reach, or a false reference.
Ref<Graphic> HitTest(Vector2 point);

/// The upright rectangle of the screen that holds an element.
Rect ScreenRect(const RectTransform& element);
/// A screen point in an element's own space.
Vector2 ScreenToLocal(const RectTransform& element, Vector2 point);
bool Contains(const RectTransform& element, Vector2 point);

/// Runs the layout now rather than at the end of the frame, for code that needs the resulting sizes.
void UpdateLayout();

/// Appends the triangles of everything visible, in drawing order.
void Draw(DrawList& list);

} // namespace Ui

} // namespace Engine
