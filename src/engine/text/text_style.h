#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/text/font.h"

namespace Engine {

class FieldList;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set. Outline and shadow are fractions of the font size, so they shrink with it.
struct TextStyle {
    Ref<Engine::Font> Font; ///< `Font::Default()` when empty.
    float FontSize = 32;    ///< The height of an em, in the units of the text's box.
    Engine::Color Color = kWhite;
    TextAlignment Alignment = TextAlignment::Center;
    bool Wrap = true;
    bool AutoSize = false; ///< Shrinks the font, down to `MinFontSize`, until the text fits its box.
    float MinFontSize = 12;
    float LineSpacing = 1;
    bool RichText = true; ///< Obeys `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `</color>`.
    float Outline = 0;
    Engine::Color OutlineColor = kBlack;
    Vector2 Shadow;
    Engine::Color ShadowColor{0.0f, 0.0f, 0.0f, 0.35f};

    /// Lists the fields under their names in camelCase; a component calls it from its own `Fields`.
    void Fields(FieldList& fields);
    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
