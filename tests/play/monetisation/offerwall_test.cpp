/*
 * Runs the ads service against the local offerwall and follows credits from the offer to the
 * player. Credits are awarded on the network's side and announced after a request for the amount,
 * then handed to the callback waiting in the service, or kept for the next one. Other tests check
 * which status a show reports, and that a failed first connection stays failed.
 */
#include "engine/core/enum_names.h"
#include "engine/core/globals.h"
#include "engine/ui/text.h"
#include "game/monetisation/ads/ads_service.h"
#include "outside/ads/local_offerwall.h"
#include "support/play_test.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

using namespace Engine;
using namespace Orvalis::Game::Ads;
using namespace testing;
using Outside::LocalOfferwall;

namespace {

class OfferwallTest : public Testing::PlayTest {
protected:
    // Calling Game() first makes sure that there is a game before its offerwall is looked up. The
    // cast to a reference throws if another implementation is installed.
    LocalOfferwall& Network() {
        Game();
        return dynamic_cast<LocalOfferwall&>(Installed<Outside::IOfferwall>());
    }
    auto Ads() { return Game().Service<AdsService>(); }

    void ShowOfferwall() { Ads()->ShowOfferwall(std::string(EnumName(OfferwallType::TapJoy)), "Test"); }
    // Leaving the menu and coming back gives it the occasion to announce earned credits.
    void ReturnToMenu() { Play("tap:m_OptionsButton wait:OptionsScreen key:Escape seconds:1"); }

    // The request follows the award so that the game hears of it, and the short wait lets the
    // answer arrive.
    void EarnAndAnnounce(int credits) {
        Network().Award(credits);
        Network().RequestCurrencyAmount();
        Play("seconds:0.1");
    }

    CreditsAction Collect() {
        return [this](std::int64_t credits, std::int64_t) { m_Collected.push_back(credits); };
    }

    std::vector<std::int64_t> m_Collected;
};

TEST_F(OfferwallTest, CreditsAreEarnedSavedAnnouncedAndCleared) {
    Play("wait:MainMenuScreen tap:m_AdsButton seconds:0.1 ad:skip tap:m_AdsButton seconds:0.1 ad:skip");
    Play("tap:m_AdsButton earn:0 earn:1 ad:skip seconds:1");
    // The network's balance is empty because the game has already taken the credits over.
    EXPECT_EQ(LocalOfferwall::Balance(), 0);
    Quit();

    Play("wait:MainMenuScreen seconds:1");
    ShowOfferwall();
    Play("earn:2 ad:skip seconds:1");
    ReturnToMenu();
    EXPECT_EQ(Find<Text>("Message")->GetText(), "Congratulations, you have earned 85 credits!");
    Play("tap:m_ConsumeButton wait:MainMenuScreen");
    Quit();

    Play("wait:MainMenuScreen seconds:1");
    EXPECT_EQ(Common().OfferwallCreditsToAdd, 0);
    // Consuming the credits clears them and adds no coins.
    EXPECT_EQ(Common().Coins(), 0);
}

TEST_F(OfferwallTest, CreditsEarnedWithoutAPendingRequestGoToTheNextOneEvenAfterAQuit) {
    Play("wait:MainMenuScreen seconds:1");
    // One request is answered once, here with the 1. The 20 and the 300 find nobody waiting and
    // add up to 320 for the next request.
    Ads()->GetOfferwallCredits(Collect());
    EarnAndAnnounce(1);
    EarnAndAnnounce(20);
    EarnAndAnnounce(300);
    EXPECT_THAT(m_Collected, ElementsAre(1));
    EXPECT_EQ(Common().OfferwallCreditsToAdd, 0) << "The menu's request was replaced";

    Ads()->GetOfferwallCredits(Collect());
    // The second request has been used up by the 320, so the 4000 wait through the quit until the
    // menu of the next launch asks.
    EarnAndAnnounce(4000);
    EXPECT_THAT(m_Collected, ElementsAre(1, 320));
    Quit();

    Play("wait:MainMenuScreen seconds:1");
    EXPECT_EQ(Common().OfferwallCreditsToAdd, 4000);
    EXPECT_EQ(LocalOfferwall::Balance(), 0);
}

TEST_F(OfferwallTest, EveryShowIsReportedAndFreshContentFollowsADismissal) {
    Play("wait:MainMenuScreen");
    std::vector<AdStatus> statuses;
    Ads()->AdImpressionEvent.Add([&](AdType type, std::string placement, std::string category, AdStatus status) {
        EXPECT_THAT(std::tie(type, placement, category), FieldsAre(AdType::Offerwall, "DefaultOfferWall", "Test"));
        statuses.push_back(status);
    });

    ShowOfferwall();
    // While the network is stalled, no new content follows the dismissed one, and the next show
    // reports NoFill. Once it runs again, a second is enough for the third show to succeed.
    Network().SetStalled(true);
    Play("ad:skip seconds:1");
    ShowOfferwall();
    Network().SetStalled(false);
    Play("seconds:1");
    ShowOfferwall();
    EXPECT_THAT(statuses, ElementsAre(AdStatus::Shown, AdStatus::NoFill, AdStatus::Shown));
}

TEST_F(OfferwallTest, AFailedConnectionIsFinalAndRequestsAreIgnored) {
    // Failure is set before the launch makes its connection and lifted right after, so what
    // follows shows that the service does not recover.
    Network().SetFailing(true);
    Play("wait:MainMenuScreen");
    Network().SetFailing(false);

    Ads()->GetOfferwallCredits(Collect());
    // Raises the network's event directly. Even then no credits may reach the callback.
    Network().OnEarnedCurrency.Raise("Credits", 5);
    ShowOfferwall();
    EXPECT_FALSE(Network().OpenPanel());
    EXPECT_THAT(m_Collected, IsEmpty());
}

} // namespace
