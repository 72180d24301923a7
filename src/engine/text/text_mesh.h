#pragma once

#include "engine/render/renderers/renderer.h"
#include "engine/text/text_layout.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A text in its object's xy plane, the right way round from -z, in a box of `size` around the object's origin.
/// Its fields are `text`, `size` and those of `TextStyle`; sizes are in the object's units.
class TextMesh final : public BatchRenderer {
public:
    TextMesh();

    void Fields(FieldList& fields) override;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);

    Bounds WorldBounds() const override;
    void Fill(DrawList& list, const CameraView& view) const override;

private:
    const TextLayout& Layout() const;

    std::string m_Text;
    TextStyle m_Style;
    Vector2 m_Size;

    mutable std::optional<TextLayout> m_Layout;
    mutable std::vector<TextQuad> m_Quads;
    mutable float m_QuadDensity = 0; ///< The pixels per unit that the quads were built for.
};

} // namespace Engine
