/*
 * Reads glyph measures and pictures from font files through FreeType. The files open at the first
 * call that needs them and then stay open with the font. Measures are read in the font's own units
 * and returned in ems, so they hold at any size. Pictures depend on the size: `Picture` asks the
 * atlas, which calls back into `Rasterize` for a glyph that it does not have yet.
 */
#include "engine/text/font.h"

#include "engine/assets/assets.h"
#include "engine/runtime/owned.h"
#include "engine/serialization/codecs.h"
#include "engine/text/glyph_atlas.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Engine {
namespace {

constexpr float kSubpixels = 64; // FreeType measures in 64ths of a pixel.

using GlyphHandle = Owned<FT_GlyphRec, FT_Done_Glyph>;

void Check(FT_Error error, std::string_view action) {
    if (error != 0)
        throw std::runtime_error(fmt::format("Cannot {} (FreeType error {})", action, error));
}

/// Runs one of FreeType's conversions, which replace the glyph that they are given.
void Convert(GlyphHandle& glyph, std::string_view action, auto conversion) {
    // The conversions are told to leave their source alive, so `glyph` still owns it if `Check`
    // throws. Equal pointers mean that nothing new was made and there is nothing to release.
    FT_Glyph converted = glyph.get();
    Check(conversion(&converted), action);
    if (converted != glyph.get())
        glyph.reset(converted);
}

GlyphBitmap ToBitmap(GlyphHandle glyph) {
    Convert(glyph, "draw a glyph",
            [](FT_Glyph* source) { return FT_Glyph_To_Bitmap(source, FT_RENDER_MODE_NORMAL, nullptr, false); });
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());

    GlyphBitmap bitmap;
    bitmap.Size = {drawn.bitmap.width, drawn.bitmap.rows};
    // `top` counts from the baseline up to the highest row. With a top of 10 and 12 rows the
    // offset is -2: two rows lie below the baseline.
    bitmap.Offset = {drawn.left, drawn.top - bitmap.Size.y};
    // FreeType stores the top row first, so copying starts at the last one. Rows go one at a time
    // because the pitch may exceed the width.
    for (std::ptrdiff_t row = bitmap.Size.y - 1; row >= 0; --row) {
        const unsigned char* pixels = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), pixels, pixels + bitmap.Size.x);
    }
    return bitmap;
}

/// Lays `inner`, which lies within `outer`, over it.
void Merge(GlyphBitmap& outer, const GlyphBitmap& inner) {
    // A pixel of `inner` lies at its own position plus `shift` in `outer`. The bounds below cut
    // off what would fall outside, so an edge rounded differently cannot write past the buffer.
    const Vector2Int shift = inner.Offset - outer.Offset;
    const Vector2Int first = glm::max(-shift, 0);
    const Vector2Int end = glm::min(inner.Size, outer.Size - shift);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            std::uint8_t& target = outer.Coverage[(y + shift.y) * outer.Size.x + x + shift.x];
            // Adding, rather than taking the larger value, closes the seam where both cover part
            // of a pixel: 128 and 127 give 255. The cap keeps 200 and 100 from wrapping round.
            target = static_cast<std::uint8_t>(std::min(target + inner.Coverage[y * inner.Size.x + x], 255));
        }
    }
}

} // namespace

/// The open font files, and the measures already read from them.
class Font::Faces {
public:
    explicit Faces(const std::vector<std::string>& files) {
        if (files.empty())
            throw std::runtime_error("A font names no file");
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library), "start the font library");
        // Owned before a face is opened, so that a later throw frees the library and the faces
        // opened so far.
        m_Library.reset(library);
        for (const std::string& file : files) {
            FT_Face face = nullptr;
            Check(FT_New_Face(library, file.c_str(), 0, &face), "open the font file " + file);
            m_Faces.push_back(face);
        }
        m_CapHeight = ToEms(0, LoadUnscaled(Find(U'H')).height);
    }

    GlyphId Find(char32_t character) const {
        for (std::uint32_t face = 0; face < m_Faces.size(); ++face) {
            // FreeType returns index 0 for a character that the face lacks, which sends the search
            // on to the next file.
            if (const FT_UInt index = FT_Get_Char_Index(m_Faces[face], character))
                return {face, index};
        }
        // If the first file has no question mark either, this is index 0, the face's own
        // missing-glyph picture.
        return {0, FT_Get_Char_Index(m_Faces.front(), U'?')};
    }

    float Advance(GlyphId glyph) {
        auto known = m_Advances.find(glyph);
        if (known == m_Advances.end())
            known = m_Advances.emplace(glyph, ToEms(glyph.Face, LoadUnscaled(glyph).horiAdvance)).first;
        return known->second;
    }

    // Glyphs from two different files have no common kerning table, so their kerning stays zero.
    float Kerning(GlyphId left, GlyphId right) const {
        FT_Vector kerning{};
        if (left.Face == right.Face)
            FT_Get_Kerning(m_Faces[left.Face], left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
        return ToEms(left.Face, kerning.x);
    }

    float CapHeight() const { return m_CapHeight; }

    GlyphHandle Outline(GlyphId id, int size) const {
        FT_Face face = m_Faces[id.Face];
        // The size must be set before the load, which scales to it. Embedded bitmaps are refused
        // because `Stroke` needs contours. `FT_Get_Glyph` then copies the glyph out of the face's
        // slot, which the next load overwrites.
        Check(FT_Set_Pixel_Sizes(face, 0, size), "set the font size");
        Check(FT_Load_Glyph(face, id.Index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), "load a glyph");
        FT_Glyph glyph = nullptr;
        Check(FT_Get_Glyph(face->glyph, &glyph), "copy a glyph");
        return GlyphHandle(glyph);
    }

    /// The band that a round pen of that radius leaves along the glyph's contours.
    GlyphHandle Stroke(GlyphHandle glyph, float radius) const {
        FT_Stroker pen = nullptr;
        Check(FT_Stroker_New(m_Library.get(), &pen), "make an outline pen");
        const Owned<FT_StrokerRec_, FT_Stroker_Done> owner(pen);
        // The pen takes its radius in 64ths of a pixel: 2.5 pixels become 160.
        FT_Stroker_Set(pen, std::lround(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        Convert(glyph, "outline a glyph", [pen](FT_Glyph* source) { return FT_Glyph_Stroke(source, pen, false); });
        return glyph;
    }

private:
    // The result refers to the face's single glyph slot, so read it before anything else is loaded
    // from that face.
    const FT_Glyph_Metrics& LoadUnscaled(GlyphId glyph) const {
        Check(FT_Load_Glyph(m_Faces[glyph.Face], glyph.Index, FT_LOAD_NO_SCALE), "measure a glyph");
        return m_Faces[glyph.Face]->glyph->metrics;
    }

    // An advance of 1024 units in a face with 2048 units per em gives 0.5.
    float ToEms(std::uint32_t face, FT_Pos units) const {
        return static_cast<float>(units) / static_cast<float>(m_Faces[face]->units_per_EM);
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> m_Library;
    std::vector<FT_Face> m_Faces; ///< Owned by the library.
    std::map<GlyphId, float> m_Advances;
    float m_CapHeight = 0;
};

Font::Font() : m_Atlas(std::make_unique<GlyphAtlas>()) {}

// Defined here because deleting the `unique_ptr` members needs the complete `Faces` and
// `GlyphAtlas`.
Font::~Font() = default;

Ref<Font> Font::Default() {
    return Assets::Load<Font>("Fonts/Label");
}

void Font::Fields(FieldList& fields) {
    fields.Add("files", m_Files);
}

GlyphId Font::Find(char32_t character) {
    return Open().Find(character);
}

float Font::Advance(GlyphId glyph) {
    return Open().Advance(glyph);
}

float Font::Kerning(GlyphId left, GlyphId right) {
    return Open().Kerning(left, right);
}

float Font::CapHeight() {
    return Open().CapHeight();
}

const AtlasGlyph& Font::Picture(GlyphId glyph, float pixelSize, float outline) {
    return m_Atlas->Get(*this, glyph, pixelSize, outline);
}

GlyphBitmap Font::Rasterize(GlyphId glyph, int size, float outline) {
    const Faces& faces = Open();
    GlyphBitmap body = ToBitmap(faces.Outline(glyph, size));
    // A glyph without pixels, such as a space, has nothing to grow.
    if (outline <= 0.0f || body.Coverage.empty())
        return body;
    // The outline is loaded again because `ToBitmap` used up the first. The band alone would leave
    // thick strokes hollow: a stem 10 pixels wide with a radius of 2 keeps a gap of 6, which the
    // body fills.
    GlyphBitmap grown = ToBitmap(faces.Stroke(faces.Outline(glyph, size), outline));
    Merge(grown, body);
    return grown;
}

// If opening throws, `m_Faces` stays empty and the next call tries again. Once open, later changes
// to `m_Files` have no effect.
Font::Faces& Font::Open() {
    if (!m_Faces)
        m_Faces = std::make_unique<Faces>(m_Files);
    return *m_Faces;
}

} // namespace Engine
