/*
 * Plays the gem shop through its own screens and checks what the player is paid and what the save
 * file holds afterwards. A purchase is first recorded in a list of waiting product IDs, then
 * granted, then taken off that list, and the tests interrupt or break this path at different
 * points. Quit ends the running game, and the next step or Game() call starts another on the same
 * save. Settings are replaced between Game() and the first step. Save checks match raw JSON text,
 * so they depend on its spacing and member order.
 */
#include "engine/assets/asset_files.h"
#include "engine/core/globals.h"
#include "engine/render/textures/sprite.h"
#include "engine/runtime/file.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/channel_id.h"
#include "game/data/modules/shop_user_data.h"
#include "game/data/user/local_storage.h"
#include "game/data/user/user_data_local_storage.h"
#include "game/gui/shop/shop_product_widget.h"
#include "game/monetisation/purchasing/ongoing_purchase_storage.h"
#include "game/monetisation/purchasing/purchasing_service.h"
#include "outside/ads/local_offerwall.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace Demo::Purchasing;
using namespace Engine;
using namespace Quenwick::User;
using namespace testing;
using Gui::Widgets::ShopProductWidget;

namespace {

class ShopTest : public Testing::PlayTest {
protected:
    void OpenShop() { Play("wait:MainMenuScreen tap:m_ShopButton wait:ShopScreen"); }
    // Only taps and does not wait for a dialog, so a test can start several purchases in a row.
    void Buy(std::string_view tile) { Game().Tap(Find<ShopProductWidget>(tile)->Button); }

    /// Closes the purchased-product dialog and returns the name on it.
    std::string Acknowledge() {
        Play("wait:ProductPurchasedScreen");
        // The text is read before the tap, because the tap closes the dialog that shows it.
        const std::string name = Find<Text>("Message")->GetText();
        Play("tap:m_OkButton");
        return name;
    }

    /// Leaves a save file in which these purchases wait.
    void QuitWithWaiting(const std::vector<std::string>& productIds) {
        Play("wait:MainMenuScreen");
        for (const std::string& productId : productIds)
            Shop()->AddPurchasesToConsume(productId);
        // The game takes no step between the additions and Quit, so the purchases are still
        // waiting at the next launch.
        Player().Save();
        Quit();
    }

    Engine::Ref<DataModules::ShopUserData> Shop() { return Data().ShopUserData; }

    // Doubled braces are fmt escapes: 100 gives [{"Currency":0,"Value":100}]. The closing brace
    // after the number keeps 100 from matching 1000, and the brackets demand that this is the sole
    // entry.
    static auto HoldsGems(int gems) { return HasSubstr(fmt::format(R"([{{"Currency":0,"Value":{}}}])", gems)); }
    // Takes the list as JSON with its brackets, so the whole list and its order are compared; "[]"
    // means that nothing waits.
    static auto HoldsWaiting(const std::string& list) {
        return HasSubstr(R"("m_ProcessedPurchasesToConsume":)" + list);
    }
};

TEST_F(ShopTest, EveryTileShowsItsProductAndPaysItIntoTheSaveFile) {
    struct Tile {
        const char* Object;
        const char* Name;
        const char* Price;
        const char* Icon;
        // A running total, since the tiles are bought one after another in one game: 100, then 100
        // + 600 = 700, then 700 + 1500 = 2200.
        int GemsAfter;
    };
    OpenShop();
    for (const Tile& tile :
         {Tile{"Handful", "100 Gems", "$0.99", "GemHandful", 100}, Tile{"Bag", "600 Gems", "$4.99", "GemBag", 700},
          Tile{"Chest", "1,500 Gems", "$9.99", "GemChest", 2200}}) {
        const auto widget = Find<ShopProductWidget>(tile.Object);
        EXPECT_EQ(widget->Caption->GetComponent<Text>()->GetText(), tile.Name);
        EXPECT_EQ(widget->Price->GetComponent<Text>()->GetText(), tile.Price);
        EXPECT_EQ(widget->Icon->GetSprite()->Name(), tile.Icon);

        Buy(tile.Object);
        EXPECT_EQ(Acknowledge(), tile.Name);
        Play("wait:ShopScreen");
        EXPECT_THAT(SaveFile(), AllOf(HoldsGems(tile.GemsAfter), HoldsWaiting("[]")));
    }
    // Three purchases must leave the tag just once. The cast to a reference throws if another kind
    // of offerwall is installed.
    EXPECT_THAT(dynamic_cast<Outside::LocalOfferwall&>(Installed<Outside::IOfferwall>()).UserTags(),
                ElementsAre("payer"));
}

TEST_F(ShopTest, APurchasePaysOnceWhereverTheProcessStops) {
    OpenShop();
    std::vector<std::string> saves;
    // Keeps a copy of the save only when it differs from the last one kept, so the list holds the
    // successive states and not one copy per frame.
    const auto noteSave = [&] {
        if (saves.empty() || saves.back() != SaveFile())
            saves.push_back(SaveFile());
    };
    // The first copy is taken while the purchase is being reported, the later ones at each frame
    // from then on.
    Game().Service<PurchasingService>()->OnPurchaseFinished.Add([&](const ProductPurchase&) {
        noteSave();
        Game().OnFrame = noteSave;
    });
    Buy("Handful");
    Acknowledge();
    Play("wait:ShopScreen seconds:1");
    ASSERT_THAT(saves, SizeIs(Ge(2)));
    // The record must reach the file before the gems do; otherwise a stop between the two would
    // lose the purchase.
    EXPECT_THAT(saves.front(), AllOf(HoldsWaiting(R"(["gems_handful"])"), Not(HoldsGems(100))));

    // Each copy stands for a process that stopped right after writing it. A copy without the gems
    // must be paid, and one that has them must not be paid again, so every launch ends at 100. No
    // dialog is tapped here, so the payment cannot depend on the OK button.
    for (const std::string& save : saves) {
        Quit();
        File::Replace(SavePath(), save);
        Play("seconds:5");
        EXPECT_THAT(SaveFile(), AllOf(HoldsGems(100), HoldsWaiting("[]")));
    }
}

TEST_F(ShopTest, WaitingPurchasesAreGrantedInOrderEvenAcrossAQuit) {
    QuitWithWaiting({"gems_handful", "GEMS_BAG", "gems_bag", "gems_handful"});
    Play("wait:ProductPurchasedScreen");
    // Quits with the first dialog still open. That purchase is already paid, so the next launch
    // goes on with the bag.
    Quit();

    EXPECT_EQ(Acknowledge(), "600 Gems");
    EXPECT_EQ(Acknowledge(), "100 Gems");
    Play("wait:MainMenuScreen");
    // 100 from before the quit, then 600 and 100. Product IDs are case-sensitive here: the one in
    // capitals is neither paid nor dropped.
    EXPECT_THAT(SaveFile(), AllOf(HoldsGems(800), HoldsWaiting(R"(["GEMS_BAG"])")));
}

TEST_F(ShopTest, AGrantThatThrowsIsLoggedAndHoldsNothingUp) {
    QuitWithWaiting({"gems_bag", "gems_handful"});
    Game();
    // Gives the bag a settings type that no purchasing module handles, so granting it throws.
    AssetFiles::AddText("Settings/Shop/InAppProducts/GemBag.json",
                        R"({"type": "ShopProductSettings", "ID": "Product-GemBag-------A", "ProductId": "gems_bag"})");
    EXPECT_EQ(Acknowledge(), "100 Gems");

    OpenShop();
    Buy("Bag");
    Buy("Chest");
    EXPECT_EQ(Acknowledge(), "1,500 Gems");
    const auto noModule =
        EndsWith("No purchasing module defined for ShopProductSettings, please define purchasing module");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(noModule, noModule));
    // The handful and the chest make 100 + 1500. Both bags, the one that waited and the one bought
    // now, stay recorded for a later launch.
    EXPECT_THAT(SaveFile(), AllOf(HoldsGems(1600), HoldsWaiting(R"(["gems_bag","gems_bag"])")));
}

TEST_F(ShopTest, APurchaseThatFailsAfterItWasRecordedIsPaidAtTheNextLaunch) {
    OpenShop();
    // The listener belongs to this game's service, so it is gone after Quit and the next launch
    // can finish the payment.
    Game().Service<PurchasingService>()->OnPurchaseFinished.Add(
        [](const ProductPurchase&) { throw std::runtime_error("broken listener"); });
    Buy("Handful");
    Play("seconds:1");
    EXPECT_EQ(Game().TopScreenName(), "ShopScreen");
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("broken listener")));
    Quit();

    EXPECT_EQ(Acknowledge(), "100 Gems");
    EXPECT_THAT(SaveFile(), AllOf(HoldsGems(100), HoldsWaiting("[]")));
}

TEST_F(ShopTest, AProductWithoutAPriceOrAnEntryCannotBeBought) {
    Game();
    // Prices only the handful, which leaves the bag in the shop without a price.
    AssetFiles::AddText("Settings/TestStore.json",
                        R"({"type": "PriceList", "products": [{"productId": "gems_handful", "cents": 100}]})");
    OpenShop();
    const auto bag = Find<ShopProductWidget>("Bag");
    EXPECT_FALSE(bag->Button->Interactable());

    // Goes past the disabled button, to show that the service itself refuses the purchase.
    EXPECT_EQ(Game().Service<PurchasingService>()->BuyProductAsync(bag->Product).Result().Status,
              PurchaseStatus::Failed);
    EXPECT_THAT(Game().TakeErrors(), ElementsAre(HasSubstr("gems_bag")));
    // A fresh ID matches no product, so this request fails in its handler and surfaces as an
    // unobserved exception.
    Framework::Core::Messages::Publish(ChannelId::Shop::PRODUCT_PURCHASE, ShopProductSettingsId(Guid::NewGuid()));
    EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr(kUnobservedException)));

    Buy("Handful");
    EXPECT_EQ(Acknowledge(), "100 Gems");
    EXPECT_THAT(SaveFile(), AllOf(HoldsGems(100), HoldsWaiting("[]")));
}

TEST_F(ShopTest, ARepeatedProductIdStopsTheStart) {
    Game();
    // The include brings in all of the chest's settings and only the ID is overridden, so two
    // products now share "gems_chest".
    AssetFiles::AddText("Settings/Shop/InAppProducts/GemBag.json",
                        R"({"include": "Settings/Shop/InAppProducts/GemChest", "ID": "Product-GemBag-------A"})");
    EXPECT_THAT([&] { Play("seconds:1"); }, ThrowsMessage<Playtest::StepFailure>(HasSubstr("the launch has ended")));
    EXPECT_THAT(Game().TakeErrors(), Contains(HasSubstr(R"(repeats the product ID "gems_chest")")));
}

TEST_F(ShopTest, OngoingPurchasesAreALiveSavedList) {
    Play("wait:MainMenuScreen");
    const auto storage = Game().Service<IOngoingPurchaseStorage>();
    // Bound before anything is saved, so the check below sees the later changes through the same
    // reference.
    const std::vector<std::string>& list = storage->Load();
    for (const char* productId : {"a", "b", "a"})
        storage->Save(productId);
    // Duplicates are kept and one call removes only the first match: a, b, a becomes b, a.
    storage->Delete("a");
    EXPECT_THAT(list, ElementsAre("b", "a"));
    EXPECT_THAT(SaveFile(), HasSubstr(R"("OngoingPendingPurchases":["b","a"])"));
}

} // namespace
