#pragma once

#include "engine/core/object.h"
#include "engine/render/textures/bitmap.h"

#include <string>
#include <vector>

namespace Engine {

/// A picture that shaders sample; (0, 0) is its bottom left corner. It reaches the graphics card when first drawn.
class Texture : public Object {
public:
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats) { m_Repeats = repeats; }

    /// Changes whenever the pixels do.
    int Revision() const { return m_Revision; }
    /// The pixels for a picture drawn at `density` real pixels per design unit, then their mipmaps if any.
    /// Empty for a texture that only the graphics card fills.
    virtual std::vector<Bitmap> Levels(float density) const = 0;
    virtual bool FollowsDensity() const { return false; }

protected:
    Texture(int width, int height) : m_Width(width), m_Height(height) {}
    void MarkChanged() { ++m_Revision; }

private:
    int m_Width;
    int m_Height;
    int m_Revision = 0;
    bool m_Repeats = false;
};

/// Pixels made by code: a glyph atlas, a screenshot.
class PixelTexture final : public Texture {
public:
    explicit PixelTexture(Bitmap pixels);

    const Bitmap& Pixels() const { return m_Pixels; }
    void Paste(const Bitmap& source, int x, int y);

    std::vector<Bitmap> Levels(float density) const override;

private:
    Bitmap m_Pixels;
};

/// An SVG drawing, rasterised for the window's real resolution. Its size is the drawing's own, in design units.
class VectorTexture final : public Texture {
public:
    VectorTexture(std::string svg, int width, int height);

    std::vector<Bitmap> Levels(float density) const override;
    bool FollowsDensity() const override { return true; }

private:
    std::string m_Svg;
};

/// A texture to draw into: see `Camera::Render` and `Graphics::Blit`.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    /// All black when nothing draws.
    Bitmap ReadPixels() const;

    std::vector<Bitmap> Levels(float) const override { return {}; }
};

} // namespace Engine
