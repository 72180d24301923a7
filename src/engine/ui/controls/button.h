#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_state.h"

namespace Engine {

class Image;

/// Clicked through any graphic on its object or below. While it is held its "face" sinks by "sinkDepth" and shrinks to
/// "pressedScale"; while it is not interactable its colours turn grey, unless "greyWhenDisabled" is off, and its
/// "highlight" object is switched off.
class Button final : public UiModifier, public IPointerHandler {
public:
    void Fields(FieldList& fields) override;
    void Modify(UiState& state) const override;

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);

    /// The "image" field, by default the image on the button's own object. May be false.
    Ref<Image> GetImage() const;

    void OnPointerDown(const PointerEvent&) override { SetSunk(m_Interactable); }
    void OnPointerUp(const PointerEvent&) override { SetSunk(false); }
    void OnPointerClick(const PointerEvent&) override;

    Event<> OnClick;

protected:
    void OnEnable() override { ShowHighlight(); }
    void OnDisable() override { SetSunk(false); }

private:
    void SetSunk(bool sunk);
    void ShowHighlight();

    Ref<Image> m_Image;
    Ref<RectTransform> m_Face;
    Ref<GameObject> m_Highlight;
    float m_SinkDepth = 0;
    float m_PressedScale = 1;
    bool m_Interactable = true;
    bool m_GreyWhenDisabled = true;

    bool m_Sunk = false;
    Vector2 m_RestPosition;
    Vector3 m_RestScale{1};
};

} // namespace Engine
