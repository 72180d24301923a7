/*
 * Builds sprites from SVG files and maps their rectangles to texture coordinates. Importing reads
 * size, repeat, pivot and border from the root element's text, then hands the whole drawing to a
 * VectorTexture, which may start rasterising at once. An AssetError on the way is logged and
 * replaced by an empty sprite. The rest of the drawing is not checked here; the rasteriser reads
 * it later.
 */
#include "engine/render/textures/sprite.h"

#include "engine/assets/asset_files.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <sstream>

namespace Engine {
namespace {

constexpr const char* kEmptySvg = R"(<svg width="1" height="1"></svg>)";

/// The attributes of an SVG file's root element.
class SvgRoot {
public:
    SvgRoot(std::string file, std::string_view svg) : m_File(std::move(file)) {
        const std::size_t start = svg.find("<svg");
        if (start == std::string_view::npos)
            throw AssetError(fmt::format("{}: there is no <svg> element", m_File));
        // Keeps its own copy of the tag, so the SVG text can be moved away afterwards. If no '>'
        // follows, the tag runs to the end of the text.
        m_Tag = svg.substr(start, svg.find('>', start) - start);
    }

    /// Empty when the attribute is missing.
    std::string Text(std::string_view name) const {
        const std::string key = fmt::format("{}=", name);
        for (std::size_t at = m_Tag.find(key); at != std::string::npos; at = m_Tag.find(key, at + 1)) {
            const std::size_t quote = at + key.size();
            // The space before the name keeps 'width' from matching inside 'stroke-width'; the
            // search then goes on behind that match.
            if (std::isspace(static_cast<unsigned char>(m_Tag[at - 1])) && quote < m_Tag.size())
                return m_Tag.substr(quote + 1, m_Tag.find(m_Tag[quote], quote + 1) - quote - 1);
        }
        return {};
    }

    template <glm::length_t Count>
    glm::vec<Count, float> Numbers(std::string_view name, glm::vec<Count, float> fallback) const {
        std::istringstream text(Text(name));
        // The view is the whole text, not what is left to read. A missing attribute therefore
        // returns the fallback untouched, while one with too few numbers throws.
        for (glm::length_t i = 0; i < Count && !text.view().empty(); ++i) {
            if (!(text >> fallback[i]))
                throw AssetError(fmt::format("{}: '{}' needs {} numbers", m_File, name, Count));
        }
        return fallback;
    }

    int Length(std::string_view name) const {
        // Far above what any picture needs; larger ones are drawn coarser anyway.
        constexpr float kLongest = 16384;
        // A missing attribute becomes 0 and fails the next test. Fractions are rounded: 24.6 gives
        // 25.
        const float length = std::round(Numbers<1>(name, glm::vec1(0)).x);
        // A percentage would otherwise pass as its bare number.
        if (!(length >= 1) || Text(name).ends_with('%'))
            throw AssetError(fmt::format("{}: the <svg> element needs a '{}' in pixels", m_File, name));
        if (length > kLongest)
            throw AssetError(fmt::format("{}: the <svg> element's '{}' is at most {}", m_File, name, kLongest));
        return static_cast<int>(length);
    }

private:
    std::string m_File;
    std::string m_Tag;
};

} // namespace

std::shared_ptr<Sprite> Sprite::ImportSvg(const std::string& file) {
    // Read stands outside the try, so whatever it throws reaches the caller.
    std::string svg = AssetFiles::Read(file);
    try {
        const SvgRoot root(file, svg);
        const int width = root.Length("width");
        const int height = root.Length("height");
        const bool repeats = root.Text("data-repeat") == "true";
        const Vector2 pivot = root.Numbers<2>("data-pivot", Vector2(0.5f));
        const Vector4 border = root.Numbers<4>("data-border", Vector4(0));
        // The text is moved only here, after all attributes have been read.
        return MakeSprite(file, std::move(svg), width, height, repeats, pivot, border);
    } catch (const AssetError& error) {
        // A picture is never all that the game needs of a screen or a prop.
        LogError("{}; it is drawn empty", error.what());
        return MakeSprite(file, kEmptySvg, 1, 1, false, Vector2(0.5f), Vector4(0));
    }
}

std::shared_ptr<Sprite> Sprite::MakeSprite(const std::string& file, std::string svg, int width, int height,
                                           bool repeats, Vector2 pivot, const Vector4& border) {
    const auto texture = std::make_shared<VectorTexture>(std::move(svg), width, height);
    texture->SetName(file);
    texture->SetRepeats(repeats);
    texture->RasteriseAhead();

    auto sprite = std::make_shared<Sprite>(texture);
    sprite->m_Pivot = pivot;
    sprite->m_Border = border;
    return sprite;
}

// The texture is copied, not moved, into the first argument, because the others read its size and
// the order of evaluation is unspecified.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Sprite(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
             Vector2(0.5f), kDefaultPixelsPerUnit) {}

Sprite::Sprite(std::shared_ptr<Texture> texture, const Rect& textureRect, Vector2 pivot, float pixelsPerUnit)
    : m_Texture(std::move(texture)), m_TextureRect(textureRect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit) {}

Object* Sprite::Select(ObjectFilter accepts) {
    // The sprite is offered first, so a filter that accepts both gets the sprite.
    return accepts(*this) ? this : m_Texture->Select(accepts);
}

long Sprite::CountReferences() const {
    return Object::CountReferences() + m_Texture->CountReferences();
}

Rect Sprite::UvRect() const {
    const Vector2 size(m_Texture->Width(), m_Texture->Height());
    // In a 256 by 64 texture, the pixels (64, 0) to (128, 32) become (0.25, 0) to (0.5, 0.5).
    return Rect::FromMinMax(m_TextureRect.Min() / size, m_TextureRect.Max() / size);
}

} // namespace Engine
