/*
 * Launches the game with a hand-written record of running offers in the preferences, then checks
 * the tiles on screen and what is left of the record. Entry and Record build the text, and
 * StartWith stores it before the launch reads it. Some tests compare the stored text as a whole,
 * so both helpers must spell the JSON exactly as the game writes it. A bought offer leaves the
 * record, while its product passes through the shop's list of waiting purchases.
 */
#include "engine/assets/asset_files.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/data/modules/shop_user_data.h"
#include "game/gui/offers/special_offer_screen.h"
#include "game/monetisation/offers/special_offer_manager.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

using namespace Demo::SpecialOffers;
using namespace Engine;
using namespace testing;
using Gui::Screens::SpecialOfferScreen;
using Gui::Widgets::SpecialOfferWidget;

namespace {

constexpr const char* kKey = "Special_Offers";
// Serves both as the offer's ID in the record and as the product ID in the list of waiting
// purchases.
constexpr const char* kTipJar = "offer_tip_jar";

class SpecialOffersTest : public Testing::PlayTest {
protected:
    /// A stored offer of one day that has this long to run at the launch.
    std::string Entry(const std::string& offerId, double secondsLeft) const {
        // The offer lasts one day, so starting it a day before the launch plus 3930 seconds leaves
        // 3930 seconds to run. A negative value gives an offer that ended before the launch. The
        // launch options must hold a virtual start time.
        const DateTime start = m_Options.Launch.VirtualStart->AddDays(-1) + TimeSpan::FromSeconds(secondsLeft);
        return fmt::format(R"({{"OfferId":"{}","StartedAt":{{"_ticks":{}}}}})", offerId, start.Ticks());
    }
    // The group part is fixed, so comparing the preference with a Record also shows that the game
    // left the group alone.
    static std::string Record(const std::string& entries) {
        return R"({"ActiveOffers":[)" + entries +
               R"(],"ActiveGroups":[{"OfferGroup":"Offers","LastOfferAdded":{"_ticks":638000000000000001}}]})";
    }

    /// Also defines the offer "unsold", which the catalogue does not sell.
    void StartWith(const std::string& record) {
        // Creates the game without stepping it; the settings and the preference must be in place
        // before Play runs the launch.
        Game();
        AssetFiles::AddText("Settings/Shop.json", R"({"type": "ProductSettingsCollection",
            "ID": "Shop-----------------A", "K": ["TipJar", "Unsold"]})");
        AssetFiles::AddText(
            "Settings/Shop/Unsold.json",
            R"({"include": "Settings/Shop/TipJar", "ID": "Offer-Unsold---------A", "ProductId": "unsold"})");
        Preferences::SetString(kKey, record);
        Play("wait:MainMenuScreen seconds:0.1");
    }

    // Reads whichever screen is on top, so it serves the main menu and the offer screen alike.
    std::vector<std::string> Tiles() {
        std::vector<std::string> offerIds;
        for (const auto& tile : Game().TopScreen()->GetComponentsInChildren<SpecialOfferWidget>())
            offerIds.push_back(tile->OfferId());
        return offerIds;
    }
    auto Manager() { return Game().Service<ISpecialOfferManager>(); }
    auto Shop() { return Data().ShopUserData; }
};

TEST_F(SpecialOffersTest, AStoredOfferIsShownAndLeavesTheRecordWhenBought) {
    const std::string unsold = Entry("unsold", 7200);
    // No settings define "forgotten", so it gets no tile, and it is gone from the record once that
    // is written again.
    StartWith(Record(Entry("forgotten", 7200) + "," + Entry(kTipJar, 3930) + "," + unsold));
    EXPECT_THAT(Tiles(), ElementsAre(kTipJar, "unsold"));
    // 3930 seconds are 3600 + 300 + 30.
    EXPECT_EQ(Find<Text>("Time")->GetText(), "1h : 5m : 30s");
    // A purchase also removes the offer, but must not be announced as an expiry.
    Manager()->OnOfferExpired.Add(
        [](const IActiveSpecialOffer&) { ADD_FAILURE() << "A bought offer has not expired"; });

    Play("tap:m_BuyButton wait:ProductPurchasedScreen");
    EXPECT_EQ(Find<Text>("Message")->GetText(), "Tip Jar");
    // The dialog is still open, so the offer leaves the record without waiting for the OK button.
    EXPECT_EQ(Preferences::GetString(kKey), Record(unsold));

    Play("tap:m_OkButton wait:MainMenuScreen seconds:0.1");
    EXPECT_THAT(Tiles(), ElementsAre("unsold"));
    // A product that is not sold must open no dialog and leave nothing waiting.
    Play("tap:m_BuyButton seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "MainMenuScreen");
    EXPECT_FALSE(Shop()->HasOutstandingPurchasesToConsume());
}

TEST_F(SpecialOffersTest, ABoughtOfferIsGoneAfterAQuitInAnyFrameOfItsPurchase) {
    for (int frames = 0; frames < 4; ++frames) {
        StartWith(Record(Entry(kTipJar, 7200)));
        // Calls Buy directly, so no frame passes before the count below starts; with 0 the game
        // quits before any further step.
        Game().TopScreen()->GetComponentsInChildren<SpecialOfferWidget>().at(0)->Buy();
        Game().Step(frames);
        Quit();

        Play("seconds:5");
        EXPECT_THAT(Manager()->GetOffers(), IsEmpty());
        EXPECT_FALSE(Shop()->HasOutstandingPurchasesToConsume());
        Quit();
    }
}

TEST_F(SpecialOffersTest, AnOfferExpiresOnTheMenuButItsWaitingPurchaseIsStillGranted) {
    // The first offer ended a second before the launch and never gets a tile; the second runs out
    // during the 15 seconds below.
    StartWith(Record(Entry("unsold", -1) + "," + Entry(kTipJar, 8)));
    EXPECT_THAT(Tiles(), ElementsAre(kTipJar));
    Play("seconds:15");
    EXPECT_THAT(Tiles(), IsEmpty());
    EXPECT_EQ(Preferences::GetString(kKey), Record(""));

    // The offer is no longer active by now, so the grant at the next launch must work from the
    // product ID alone.
    Shop()->AddPurchasesToConsume(kTipJar);
    Player().Save();
    Quit();
    Play("wait:ProductPurchasedScreen tap:m_OkButton wait:MainMenuScreen");
    EXPECT_FALSE(Shop()->HasOutstandingPurchasesToConsume());
}

TEST_F(SpecialOffersTest, AnUnreadableRecordIsLoggedAndMeansNoOffers) {
    // A bare number stands where an offer belongs. It spoils the whole record, so the valid tip
    // jar is not shown either.
    StartWith(Record(Entry(kTipJar, 7200) + ",7"));
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr(kKey)));
    EXPECT_THAT(Tiles(), IsEmpty());
}

TEST_F(SpecialOffersTest, TheOfferScreenCountsImpressionsAndOnlyReportsTheTap) {
    StartWith(Record(Entry(kTipJar, 7200)));
    // The cast gives the concrete type, which the screen is shown with and whose impressions are
    // counted. The same object is used in both rounds, so its count goes from 1 to 2.
    const auto offer = std::dynamic_pointer_cast<ActiveSpecialOffer>(Manager()->GetOffer(kTipJar));
    for (const int impressions : {1, 2}) {
        Screens().Show(SpecialOfferScreen::ID, offer, true);
        Play("wait:SpecialOfferScreen");
        EXPECT_EQ(offer->Impressions(), impressions);
        EXPECT_THAT(Tiles(), ElementsAre(kTipJar));

        // Taken before the tap, so that the task can be seen both pending and done.
        const Task<> buy = Game().TopScreen().As<SpecialOfferScreen>()->WaitForBuy();
        EXPECT_FALSE(buy.IsDone());
        Play("tap:m_BuyButton seconds:1");
        EXPECT_TRUE(buy.IsDone());
        Play("key:Escape wait:MainMenuScreen");
    }
    // The tap only completed the task: nothing was bought, so the offer is still active.
    EXPECT_TRUE(Manager()->GetOffer(kTipJar));
}

} // namespace
