/*
 * Keeps a coin counter in step with the user's data: a CURRENCY_CHANGED message carries no amount
 * to the handler, which rereads the balance instead.
 */
#include "game/gui/widgets/user_coins_widget.h"

#include "engine/serialization/codecs.h"
#include "engine/ui/image.h"
#include "game/channel_id.h"
#include "game/data/modules/common_user_data.h"

using namespace Engine;
using namespace Framework::Core;

namespace Gui::Widgets {

void UserCoinsWidget::Fields(FieldList& fields) {
    fields.Add("m_Icon", m_Icon);
    fields.Add("m_Amount", m_Amount);
}

// Has to run before the first show, since RefreshCoins reads m_User.
void UserCoinsWidget::Initialize(Ref<IContext> context) {
    m_User = context->Locator()->Get<Quenwick::User::User>();
    Messages::Subscribe(ChannelId::CURRENCY_CHANGED, {this, &UserCoinsWidget::RefreshCoins});
}

void UserCoinsWidget::DeInitialize() {
    // Names the same channel, object and method as the subscription in Initialize.
    Messages::Unsubscribe(ChannelId::CURRENCY_CHANGED, {this, &UserCoinsWidget::RefreshCoins});
}

void UserCoinsWidget::RefreshCoins() {
    SetAmount(m_User->Data()->CommonData->Coins());
}

void UserCoinsWidget::SetIcon(const Ref<Sprite>& icon) {
    m_Icon->SetSprite(icon);
}

} // namespace Gui::Widgets
