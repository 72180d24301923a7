#pragma once

#include "engine/scene/rect_transform.h"
#include "framework/core/namespaces.h"

namespace Orvalis::Framework::Core::Extensions {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    BottomStretch, ///< leaves the anchors as they are
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

namespace RectTransformExtensions {

/// Each sets one edge's distance inwards from its anchor.
void SetLeft(const Engine::Ref<Engine::RectTransform>& rt, float left);
void SetRight(const Engine::Ref<Engine::RectTransform>& rt, float right);
void SetTop(const Engine::Ref<Engine::RectTransform>& rt, float top);
void SetBottom(const Engine::Ref<Engine::RectTransform>& rt, float bottom);

/// Moves the rectangle under the parent and has it fill the parent exactly.
void SetAndStretchToParentSize(const Engine::Ref<Engine::RectTransform>& rect,
                               const Engine::Ref<Engine::Transform>& parent);

/// Sets the anchors and puts the corners on them, which also overrides the offset.
void SetAnchor(const Engine::Ref<Engine::RectTransform>& source, AnchorPresets allign, float offsetX = 0,
               float offsetY = 0);

} // namespace RectTransformExtensions
} // namespace Orvalis::Framework::Core::Extensions

/// Resizing leaves the point at the pivot where it is.
namespace Orvalis::Framework::Scrolling::InfinityScrollView::Script::RectTransformExtensions {

float GetHeight(const Engine::Ref<Engine::RectTransform>& trans);
void SetSizeDelta(const Engine::Ref<Engine::RectTransform>& trans, Engine::Vector2 newSize);
void SetWidth(const Engine::Ref<Engine::RectTransform>& trans, float newSize);
void SetHeight(const Engine::Ref<Engine::RectTransform>& trans, float newSize);

} // namespace Orvalis::Framework::Scrolling::InfinityScrollView::Script::RectTransformExtensions
