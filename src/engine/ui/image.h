#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

class Sprite;

enum class ImageType {
    Simple, ///< Stretched as a whole.
    Sliced, ///< The sprite's border keeps its size; the same as Simple for a sprite without one.
    Filled  ///< Only the share given by the fill amount.
};

/// From the left, from the bottom, or clockwise from the top. A straight fill of a sprite with a border is shortened
/// rather than cut, so a bar keeps its round end.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite or, without one, a plain rectangle.
class Image final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { Change(m_Sprite, sprite); }
    /// Shown in place of the sprite while it is set.
    const Ref<Sprite>& OverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(const Ref<Sprite>& sprite) { Change(m_OverrideSprite, sprite); }

    ImageType Type() const { return m_Type; }
    void SetType(ImageType type) { Change(m_Type, type); }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { Change(m_FillMethod, method); }
    /// Kept within 0..1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { Change(m_FillAmount, amount > 0 ? Clamp01(amount) : 0); }

    /// Centres the sprite in its own proportions, unless it is drawn in slices.
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { Change(m_PreserveAspect, preserve); }

    /// Gives the rectangle the sprite's size, with both anchors at the lower one. Does nothing without a sprite.
    void SetNativeSize();

protected:
    void Populate(UiMesh& mesh, const Rect& area, float density) const override;

private:
    const Ref<Sprite>& ShownSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    Rect FilledPart(const Rect& whole) const;
    void AddSlices(UiMesh& mesh, const Rect& area, const Sprite& sprite) const;
    void AddSector(UiMesh& mesh, const Ref<Texture>& picture, const Rect& area, const Rect& uv) const;

    Ref<Sprite> m_Sprite;
    Ref<Sprite> m_OverrideSprite;
    ImageType m_Type = ImageType::Sliced;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;
    float m_BorderScale = 1;
    bool m_PreserveAspect = false;
};

} // namespace Engine
