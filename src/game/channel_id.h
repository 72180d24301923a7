#pragma once

#include "framework/core/messaging/messages.h"

namespace Demo::Purchasing {
class ShopProductSettingsId;
}

namespace Gameplay {
struct RunStatistics;
struct ShakeParameters;
enum class ShakeType;
} // namespace Gameplay

namespace Orvalis::Game::Analytics {
enum class PurchaseCategory;
}

namespace Quenwick::User::DataModules {
class UserUpdateTier;
}

namespace Settings {
class PlayerCharacterSettingsID;
}

/// The game's message channels. A channel's name is its identifier.
namespace ChannelId {

template <class... Payloads>
using Channel = Framework::Core::MessageChannel<Payloads...>;

/// The tester code was accepted.
inline const Channel<> KEY_SERVICE_ENABLE{"KEY_SERVICE_ENABLE"};
inline const Channel<> AD_INTERSTITIAL_CLOSED{"AD_INTERSTITIAL_CLOSED"};
inline const Channel<> QUEST_OPEN_QUESTS_SCREEN{"QUEST_OPEN_QUESTS_SCREEN"};
/// Repeats for as long as no site answers.
inline const Channel<> NO_INTERNET_AVAILABLE{"NO_INTERNET_AVAILABLE"};
inline const Channel<> CURRENCY_CHANGED{"CURRENCY_CHANGED"};
/// The new level.
inline const Channel<int> LEVEL_CHANGED{"LEVEL_CHANGED"};
inline const Channel<> UNLOCKED_NEW_SKIN{"UNLOCKED_NEW_SKIN"};
inline const Channel<const Settings::PlayerCharacterSettingsID&> ACTIVE_SKIN_CHANGED{"ACTIVE_SKIN_CHANGED"};
/// The track whose next tier was bought.
inline const Channel<const Quenwick::User::DataModules::UserUpdateTier&> UPGRADE_BOUGHT{"UPGRADE_BOUGHT"};

namespace Analytics {
/// Whether the player rated, and with how many stars.
inline const Channel<bool, int> ON_RATE_US_CLOSED{"ON_RATE_US_CLOSED"};
inline const Channel<Orvalis::Game::Analytics::PurchaseCategory> PURCHASE_CATEGORY_CHANGED{"PURCHASE_CATEGORY_CHANGED"};
} // namespace Analytics

namespace Gameplay {
inline const Channel<const ::Gameplay::ShakeParameters&, ::Gameplay::ShakeType> CAMERA_SHAKE{"CAMERA_SHAKE"};
inline const Channel<> LEVEL_START{"LEVEL_START"};
/// On a loss as well as on a win.
inline const Channel<const ::Gameplay::RunStatistics&> LEVEL_END{"LEVEL_END"};
} // namespace Gameplay

namespace Shop {
/// The player asks to buy this product.
inline const Channel<const Demo::Purchasing::ShopProductSettingsId&> PRODUCT_PURCHASE{"PRODUCT_PURCHASE"};
} // namespace Shop

} // namespace ChannelId
