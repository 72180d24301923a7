#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

#include <string>

namespace Engine {

/// A text in a rectangle. Its fields are "text", "term" and those of TextStyle. A term that has a translation replaces
/// the text whenever the component is enabled. Unlike an image it lets the pointer through by default.
class Text final : public Graphic, public ILayoutContent {
public:
    Text() { SetRaycastTarget(false); }

    void Fields(FieldList& fields) override;

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);

    Color GetColor() const override { return m_Style.Color; }
    void SetColor(const Color& color) override { Change(m_Style.Color, color); }

    const TextStyle& Style() const { return m_Style; }
    /// With automatic sizing, the largest size.
    void SetFontSize(float size);

    /// The text as it is set in the rectangle now.
    TextLayout Typeset() const;
    float PreferredSize(LayoutAxis axis) const override;

protected:
    void OnEnable() override;
    void Populate(UiMesh& mesh, const Rect& area, float density) const override;

private:
    void OnContentChanged();

    std::string m_Text;
    std::string m_Term;
    TextStyle m_Style;
};

} // namespace Engine
