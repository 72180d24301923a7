#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/textures/bitmap.h"

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture that shaders sample; (0, 0) is its bottom left corner. It reaches the graphics card when first drawn.
class Texture : public Object {
public:
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    bool Repeats() const { return m_Repeats; }
    void SetRepeats(bool repeats) { m_Repeats = repeats; }

    /// The pixels for a picture drawn at `density` real pixels per design unit, then their mipmaps if any.
    /// Empty for a texture that is filled in another way.
    virtual std::vector<Bitmap> Levels(float density) const = 0;
    virtual bool FollowsDensity() const { return false; }

protected:
    Texture(int width, int height) : m_Width(width), m_Height(height) {}

private:
    int m_Width;
    int m_Height;
    bool m_Repeats = false;
};

/// Pixels made by code, such as a screenshot.
class PixelTexture final : public Texture {
public:
    explicit PixelTexture(Bitmap pixels);

    const Bitmap& Pixels() const { return m_Pixels; }

    std::vector<Bitmap> Levels(float density) const override;

private:
    Bitmap m_Pixels;
};

/// A white texture that starts clear and gains patches of opacity: a page of glyphs. It takes a byte per pixel, and
/// only the new patches are uploaded.
class CoverageTexture final : public Texture {
public:
    struct Patch {
        Vector2Int Corner; ///< The bottom left one.
        Vector2Int Size;
        std::vector<std::uint8_t> Coverage; ///< In rows from the bottom.
    };

    CoverageTexture(int width, int height) : Texture(width, height) {}

    /// The patch must fit.
    void Add(Patch patch) { m_Patches.push_back(std::move(patch)); }
    std::span<const Patch> Patches() const { return m_Patches; }

    std::vector<Bitmap> Levels(float) const override { return {}; }

private:
    std::vector<Patch> m_Patches;
};

/// An SVG drawing, rasterised for the window's real resolution. Its size is the drawing's own, in design units.
class VectorTexture final : public Texture {
public:
    VectorTexture(std::string svg, int width, int height);

    /// Real pixels per design unit for the window's present size. It moves in steps, so that dragging the window's
    /// edge does not rasterise every drawing in every frame.
    static float Density();

    /// Starts the worker thread of `RasteriseAhead`, if it is not running yet. Throws when the system cannot start it.
    static void StartRasterising();
    /// Starts rasterising for `Density` on a worker thread, so that the first frame to draw the texture need not. Does
    /// nothing while there is no window to draw in.
    void RasteriseAhead();

    std::vector<Bitmap> Levels(float density) const override;
    bool FollowsDensity() const override { return true; }

private:
    static std::vector<Bitmap> Rasterise(std::string_view svg, int width, int height, float density);

    struct Ahead {
        float Density;
        std::future<std::vector<Bitmap>> Levels;
    };

    std::string m_Svg;
    /// Taken by the first `Levels` for the same density.
    mutable std::optional<Ahead> m_Ahead;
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
