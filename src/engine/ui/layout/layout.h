#pragma once

#include "engine/scene/rect_transform.h"

#include <optional>

namespace Engine {

enum class LayoutAxis { Horizontal, Vertical };

/// The member of a vector that lies along an axis.
inline float& Along(Vector2& vector, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? vector.x : vector.y;
}
inline float Along(const Vector2& vector, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? vector.x : vector.y;
}

/// A component that knows how much room it would like. Heights are asked for once the widths are set.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    virtual float PreferredSize(LayoutAxis axis) const = 0;
};

/// A component that sizes its own object or arranges its children.
///
/// A layout pass sets all widths, then all heights. For each it first calculates, children before parents, and then
/// sets, parents before children. It runs only when the hierarchy, a size or some content has changed.
class LayoutController : public Component {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    void OnEnable() override;
    RectTransform& GetRectTransform() const { return RectTransformOf(*this); }
};

/// Tells the layout how to treat its object: a fixed "preferredWidth" or "preferredHeight", or "ignoreLayout".
class LayoutElement final : public Component {
public:
    void Fields(FieldList& fields) override;

    std::optional<float> PreferredSize(LayoutAxis axis) const {
        return axis == LayoutAxis::Horizontal ? m_Width : m_Height;
    }
    bool IgnoreLayout() const { return m_IgnoreLayout; }

private:
    std::optional<float> m_Width;
    std::optional<float> m_Height;
    bool m_IgnoreLayout = false;
};

namespace Layout {

/// What the element's LayoutElement says, if anything.
std::optional<float> FixedSize(const RectTransform& element, LayoutAxis axis);
/// The fixed size, else what its content would like, else its present size.
float PreferredSize(const RectTransform& element, LayoutAxis axis);
/// Resizes along one axis, keeping the anchors.
void SetSize(RectTransform& element, LayoutAxis axis, float size);

/// Asks for a pass after a change that the hierarchy and the sizes do not show.
void Invalidate();
/// Differs from its earlier value if a pass over this tree may change something.
std::size_t Fingerprint(const GameObject& root);
/// Runs passes over the active objects of a tree until their sizes have settled.
void Rebuild(const GameObject& root);

} // namespace Layout
} // namespace Engine
