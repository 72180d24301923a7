/*
 * Registers the widget's two parts for serialization and passes a given sprite to the icon; the
 * amount is set separately.
 */
#include "game/gui/widgets/currency_widget.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace Gui::Widgets {

void CurrencyWidget::Fields(FieldList& fields) {
    fields.Add("m_Icon", m_Icon);
    fields.Add("m_Amount", m_Amount);
}

void CurrencyWidget::SetIcon(const Ref<Sprite>& icon) {
    m_Icon->SetSprite(icon);
}

} // namespace Gui::Widgets
