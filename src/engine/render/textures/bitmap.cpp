/*
 * Moves pictures between SDL surfaces and bitmaps, and edits bitmaps on the way to mipmaps. SVG
 * content is decoded, converted to one pixel format and flipped, since bitmap rows start at the
 * bottom; saving flips them back. For a mipmap chain, BleedEdges runs on a level before Halved
 * makes the next one from it.
 */
#include "engine/render/textures/bitmap.h"

#include "engine/runtime/owned.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kFull = 255;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedStream = Owned<SDL_RWops, SDL_RWclose>;

OwnedStream Open(std::string_view content) {
    // SDL reads the caller's memory without copying it, so the content must outlive the stream. It
    // returns null for a size of 0.
    OwnedStream stream(SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())));
    if (!stream)
        throw std::runtime_error("the picture is empty");
    return stream;
}

/// SDL's rows run from the top.
Pixel* RowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(static_cast<std::byte*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

Bitmap ToBitmap(OwnedSurface decoded) {
    // RGBA32 means the byte order R, G, B, A on every platform, which is the layout of Pixel. A
    // failed decode passes on as null, so one check reports both failures.
    const OwnedSurface surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface)
        throw std::runtime_error(fmt::format("the picture cannot be read: {}", SDL_GetError()));
    Bitmap bitmap(surface->w, surface->h);
    // Copied row by row, because a surface's pitch may be wider than its pixels.
    for (int y = 0; y < surface->h; ++y)
        std::copy_n(RowOf(*surface, y), surface->w, &bitmap.At(0, y));
    return bitmap;
}

} // namespace

// Clamping comes first, so the cast stays in range; adding 0.5 rounds to nearest: 0.5 gives 128
// and 1 gives 255.
Pixel Pixel::From(const Color& color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative.
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * kFull + 0.5f); };
    return {channel(color.R), channel(color.G), channel(color.B), channel(color.A)};
}

Color Pixel::ToColor() const {
    return {R / kFull, G / kFull, B / kFull, A / kFull};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromSvg(std::string_view content, int width, int height) {
    // The temporary stream lives until the whole expression ends, so it is closed only after the
    // picture is loaded.
    Bitmap drawn = ToBitmap(OwnedSurface(IMG_LoadSizedSVG_RW(Open(content).get(), width, height)));
    if (drawn.m_Width == width && drawn.m_Height == height)
        return drawn;
    // The rasteriser rounds its size up, which can add a column at the right or a row at the bottom.
    Bitmap exact(width, height);
    // Rows are counted from the top, where both pictures line up. If 10 rows were asked and 11
    // drawn, drawn row 10 goes to row 9, and drawn row 0 is dropped. Anything not covered stays
    // clear.
    for (int row = 1; row <= std::min(height, drawn.m_Height); ++row)
        std::copy_n(&drawn.At(0, drawn.m_Height - row), std::min(width, drawn.m_Width), &exact.At(0, height - row));
    return exact;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 0, SDL_PIXELFORMAT_RGBA32));
    // Without a surface the loop is skipped, and the check below reports the error.
    for (int y = 0; surface && y < m_Height; ++y)
        std::copy_n(&At(0, y), m_Width, RowOf(*surface, y));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("{} cannot be written: {}", file.string(), SDL_GetError()));
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // Checked before the first copy, so a refused paste leaves the target unchanged.
    if (x < 0 || y < 0 || x + source.m_Width > m_Width || y + source.m_Height > m_Height)
        throw std::out_of_range("A pasted picture must fit its target");
    // A source of no width has no pixel whose address could be taken.
    for (int row = 0; source.m_Width > 0 && row < source.m_Height; ++row)
        std::copy_n(&source.At(0, row), source.m_Width, &At(x, y + row));
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(m_Width / 2, 1), std::max(m_Height / 2, 1));
    for (int y = 0; y < half.m_Height; ++y) {
        // A side of one pixel has no second row or column, so its only one counts twice. With an
        // odd side above 1, the last one is left out.
        const int above = std::min(2 * y + 1, m_Height - 1);
        for (int x = 0; x < half.m_Width; ++x) {
            const int right = std::min(2 * x + 1, m_Width - 1);
            // Weighted by opacity; the added 1 keeps the colour of pixels that are all clear.
            int red = 0, green = 0, blue = 0, weight = 0;
            for (const Pixel pixel : {At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, above), At(right, above)}) {
                red += pixel.R * (pixel.A + 1);
                green += pixel.G * (pixel.A + 1);
                blue += pixel.B * (pixel.A + 1);
                weight += pixel.A + 1;
            }
            // The weight is the sum of the alphas plus 4, so taking 2 off rounds their average to
            // nearest: alphas 255, 0, 0, 0 give 257 / 4 = 64.
            half.At(x, y) = {static_cast<std::uint8_t>(red / weight), static_cast<std::uint8_t>(green / weight),
                             static_cast<std::uint8_t>(blue / weight), static_cast<std::uint8_t>((weight - 2) / 4)};
        }
    }
    return half;
}

void Bitmap::BleedEdges() {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).A != 0)
                continue;
            for (const Pixel neighbour : {At(std::max(x - 1, 0), y), At(std::min(x + 1, m_Width - 1), y),
                                          At(x, std::max(y - 1, 0)), At(x, std::min(y + 1, m_Height - 1))}) {
                // Alpha stays 0, so a filled pixel is no source for the next ones and colour
                // spreads by one pixel only. Of several visible neighbours the last listed wins,
                // the one above first of all.
                if (neighbour.A != 0)
                    At(x, y) = {neighbour.R, neighbour.G, neighbour.B, 0};
            }
        }
    }
}

} // namespace Engine
