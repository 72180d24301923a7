#pragma once

#include "engine/math/color.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

/// Eight bits per channel; alpha is not multiplied in.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture in main memory. Like everything on screen, it starts at the bottom left.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Rasterises an SVG file's content; throws when it cannot be read.
    static Bitmap FromSvg(std::string_view content, int width, int height);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Pixel& At(int x, int y) { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }
    const Pixel& At(int x, int y) const { return m_Pixels[static_cast<std::size_t>(y) * m_Width + x]; }
    Pixel* Data() { return m_Pixels.data(); }
    const Pixel* Data() const { return m_Pixels.data(); }

    /// Copies `source`, which must fit, with its bottom left corner at (x, y).
    void Paste(const Bitmap& source, int x, int y);
    /// The next smaller mipmap.
    Bitmap Halved() const;
    /// Gives invisible pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedEdges();

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Pixel> m_Pixels;
};

} // namespace Engine
