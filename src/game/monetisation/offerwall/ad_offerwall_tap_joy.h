#pragma once

#include "game/monetisation/ads/ad_unit.h"
#include "game/monetisation/ads/i_ads_service.h"

#include <optional>
#include <string>

namespace Outside {
class IOfferwall;
struct OfferwallActionRequest;
} // namespace Outside

namespace Orvalis::Game::Ads {

/// Binds the ads service to the offerwall network that is installed when it is made, and keeps one placement loaded.
/// A failed connection is not tried again.
class AdOfferwallTapJoy final : public AdUnit, public IAdOfferwall {
public:
    explicit AdOfferwallTapJoy(std::string type);
    ~AdOfferwallTapJoy() override { UnregisterEvents(); }

    void Init(Engine::Ref<IAdsService> adsService, Engine::Ref<AdsSettings> settings) override;
    void Show(const std::string& placement, const std::string& category) override;
    AdReadiness IsReady(const std::string& placement) override;
    /// The action runs once, when there are new credits, unless a later request replaces it first. Without a connection
    /// the request is ignored.
    void GetOfferwallCredits(CreditsAction getCreditsAction) override;
    void SetUserIsPayer() override;

    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnConnectSucceeded();
    void OnContentShown(const std::string& placement);
    void OnContentDismissed(const std::string& placement);
    void OnRewardRequested(const std::string& placement, Outside::OfferwallActionRequest& request,
                           const std::string& itemId, int quantity);
    void OnEarnedCurrency(const std::string& currencyName, int amount);
    void HandOverCredits();

    const std::string m_Type;
    Engine::Ref<Outside::IOfferwall> m_Network;
    Engine::Ref<IAdsService> m_AdsService;
    Engine::Ref<AdsSettings> m_AdsSettings;
    /// Its name, once the network is connected.
    std::optional<std::string> m_Placement;
    CreditsAction m_GetCreditsAction;
    /// Earned while no request was pending. It stays unspent until one is, so that not even a quit can lose it.
    int m_KeptCredits = 0;
};

} // namespace Orvalis::Game::Ads
