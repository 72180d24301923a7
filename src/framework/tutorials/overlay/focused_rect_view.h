#pragma once

#include "engine/math/color.h"
#include "framework/core/components/update_in_editor_core.h"
#include "framework/tutorials/overlay/focus_rect.h"

#include <string>

namespace Engine {
class Camera;
class Image;
class Material;
} // namespace Engine

namespace Orvalis::Framework::Tutorials::GraphicOverlay {

class IFocusedRectViewHandler {
public:
    virtual ~IFocusedRectViewHandler() = default;

    virtual void OnTargetAreaClick() = 0;
    virtual void OnOutsideAreaClick() = 0;
};

/// Dims an area except for one rectangle, the focus, and tells its handler on which side each press lands.
///
/// Four panels tile the area around the focus. Over the focus lies the click-able area, whose fill dims whatever its
/// mask leaves uncovered; a mask without a sprite covers it all.
class FocusedRectView final : public Core::UpdateInEditorCore {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetHandler(const Engine::Ref<IFocusedRectViewHandler>& handler) { m_ClickHandler = handler; }
    /// Without one, the click-able area is seen as its canvas shows it.
    void RegisterClickCamera(const Engine::Ref<Engine::Camera>& camera) { m_ClickCamera = camera; }
    void SetClickOffset(Engine::Vector2 offset) { ClickOffset = offset; }
    void SetRectangle(const FocusRect& rect);
    /// Switches the dimming and the click detection alike.
    void SetBackgroundActive(bool active);
    /// Whether a click inside the focus also reaches the element below.
    void SetClickPropagation(bool propagate);

    /// Each replaces what it made before.
    void CreateBackground();
    void CreateClickAbleArea();

    void RedrawBackground();
    void RefreshAlpha();

    float ScreenHeight = 0;
    float ScreenWidth = 0;
    Engine::Ref<Engine::GameObject> Top;
    Engine::Ref<Engine::GameObject> Bottom;
    Engine::Ref<Engine::GameObject> Left;
    Engine::Ref<Engine::GameObject> Right;
    FocusRect _VisibleRect;
    float _ZLayer = -99;
    /// Whether the panels catch the pointer.
    bool _MouseBlock = true;
    bool _PropagateClickOnArea = true;
    Engine::Ref<Engine::GameObject> _ClickAbleArea;
    Engine::Ref<Engine::Image> _ClickAbleAreaMask;
    Engine::Ref<Engine::Image> _ClickAbleAreaFill;
    float _Alpha = 0.75f;
    /// Added to the pointer's position before it is tested.
    Engine::Vector2 ClickOffset{0};
    /// Tests screen pixels against `_VisibleRect` as they are, so `ClickOffset` must move them to its origin.
    bool CheckRect = false;

private:
    void Update() override;
    bool IsInFocus(Engine::Vector2 point) const;

    Engine::Color Shade() const { return {0, 0, 0, _Alpha}; }
    Engine::Ref<Engine::GameObject> CreatePanel(std::string name) const;
    Engine::Ref<Engine::Image> CreateAreaImage(std::string name, const Engine::Ref<Engine::Material>& material) const;
    void RedrawClickAbleArea() const;
    /// The corners are not sorted: a focus that reaches past an edge gives that panel a negative size.
    void RedrawPanel(const Engine::GameObject& panel, Engine::Vector2 min, Engine::Vector2 max) const;

    Engine::Ref<IFocusedRectViewHandler> m_ClickHandler;
    Engine::Ref<Engine::Camera> m_ClickCamera;
};

} // namespace Orvalis::Framework::Tutorials::GraphicOverlay
