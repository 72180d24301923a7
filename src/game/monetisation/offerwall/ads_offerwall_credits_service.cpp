/*
 * Keeps a running count of offerwall credits in the player's common data. A check passes OnCredits
 * to the ads service as a callback, and the count changes only when that callback brings a
 * positive amount or when CreditsConsumed resets it. Both go through Store.
 */
#include "game/monetisation/offerwall/ads_offerwall_credits_service.h"

#include "engine/runtime/saturating.h"
#include "game/data/modules/common_user_data.h"
#include "game/data/user/user.h"
#include "game/monetisation/ads/i_ads_service.h"

#include <algorithm>
#include <limits>

using namespace Engine;
using namespace Framework::Core;

namespace Orvalis::Game::Ads {

void AdsOfferwallCreditsService::Initialize(Ref<IContext> context) {
    m_AdsService = context->Locator()->Get<IAdsService>();
    m_User = context->Locator()->Get<Quenwick::User::User>();
}

void AdsOfferwallCreditsService::DeInitialize() {
    m_AdsService = nullptr;
    m_User = nullptr;
}

void AdsOfferwallCreditsService::CheckOfferWallCredits() {
    m_AdsService->GetOfferwallCredits({this, &AdsOfferwallCreditsService::OnCredits});
}

int AdsOfferwallCreditsService::GetOfferwallCredits() const {
    return m_User->Data()->CommonData->OfferwallCreditsToAdd;
}

void AdsOfferwallCreditsService::OnCredits(std::int64_t credits, std::int64_t /*totalCredits*/) {
    if (credits <= 0)
        return;
    // The sum is made in 64 bits and capped before the cast: 2147483640 stored plus 100 new gives
    // 2147483740, which is kept as 2147483647 instead of wrapping to a negative count.
    const std::int64_t sum = SaturatingAdd(credits, GetOfferwallCredits());
    Store(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void AdsOfferwallCreditsService::Store(int credits) {
    const auto data = m_User->Data()->CommonData;
    data->OfferwallCreditsToAdd = credits;
    data->MarkAsDirty();
    m_User->SaveOrLog();
}

} // namespace Orvalis::Game::Ads
