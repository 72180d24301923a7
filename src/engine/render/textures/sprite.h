#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/math/rect.h"
#include "engine/render/textures/texture.h"

#include <memory>
#include <string>

namespace Engine {

/// A rectangle of a texture. Every SVG file can be loaded as a `Sprite` or as a `Texture`. An SVG's root
/// element gives `width` and `height` and may add `data-border="left bottom right top"`, `data-pivot="x y"` and
/// `data-repeat="true"`.
class Sprite : public Object {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    /// The sprite of an SVG asset file. One whose root element cannot be read is logged, and is drawn empty.
    static std::shared_ptr<Sprite> ImportSvg(const std::string& file);

    /// The whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture);
    Sprite(std::shared_ptr<Texture> texture, const Rect& textureRect, Vector2 pivot, float pixelsPerUnit);

    /// A reference to the texture finds it through the sprite, and keeps the sprite loaded.
    Object* Select(ObjectFilter accepts) override;
    long CountReferences() const override;

    /// Never null.
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    /// In the texture's pixels, which are design units.
    Vector2 Size() const { return m_TextureRect.Size(); }
    /// Its rectangle, in texture coordinates.
    Rect UvRect() const;

    /// From (0, 0), bottom left, to (1, 1).
    Vector2 Pivot() const { return m_Pivot; }
    /// How many of its pixels make a metre in the world.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

    /// The left, bottom, right and top margins that keep their size when the sprite is sliced.
    const Vector4& Border() const { return m_Border; }

private:
    static std::shared_ptr<Sprite> MakeSprite(const std::string& file, std::string svg, int width, int height,
                                              bool repeats, Vector2 pivot, const Vector4& border);

    std::shared_ptr<Texture> m_Texture;
    Rect m_TextureRect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
    Vector4 m_Border;
};

} // namespace Engine
