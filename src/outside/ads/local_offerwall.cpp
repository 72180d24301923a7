/*
 * Plays an offerwall network whose credits live in a preference. A successful request puts its
 * placement into m_ReadyPlacements, and ShowContent takes it out again and ties the panel's offers
 * to Award. Award raises the balance but not m_Announced; the gap between them is what FetchAmount
 * reports as earned, which Dismiss asks for when the panel closes.
 */
#include "outside/ads/local_offerwall.h"

#include "engine/platform/preferences.h"
#include "engine/runtime/saturating.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "engine/serialization/type_registry.h"
#include "engine/ui/controls/button.h"
#include "outside/ads/test_ad_panel.h"

#include <utility>

using namespace Engine;

namespace Outside {
namespace {

constexpr const char* kPanelTemplate = "Templates/TestAds/Offerwall";
constexpr const char* kBalanceKey = "Test_Offerwall_Balance";
constexpr const char* kCurrencyName = "Credits";

} // namespace

void TestOffer::Fields(FieldList& fields) {
    fields.Add("credits", m_Credits);
    fields.Add("earnButton", m_EarnButton);
    fields.Add("doneMark", m_DoneMark);
}

void TestOffer::Awake() {
    m_EarnButton->OnClick.Add({this, &TestOffer::Complete});
}

void TestOffer::Complete() {
    // Hiding the button keeps the same offer from paying twice.
    m_EarnButton->GetGameObject()->SetActive(false);
    m_DoneMark->SetActive(true);
    OnDone(m_Credits);
}

LocalOfferwall::LocalOfferwall() {
    RegisterTypes<TestAdPanel, TestOffer>();
}

Task<> LocalOfferwall::Dial() {
    m_Connected = co_await RoundTrip();
    (m_Connected ? OnConnectSucceeded : OnConnectFailed).Raise();
}

Task<> LocalOfferwall::FetchContent(std::string placement) {
    if (!co_await RoundTrip() || !m_Connected) {
        OnRequestFailed.Raise(placement);
        co_return;
    }
    m_ReadyPlacements.insert(placement);
    OnRequestSucceeded.Raise(placement);
    OnContentReady.Raise(placement);
}

void LocalOfferwall::ShowContent(const std::string& placement) {
    // The panel is tested first, so a show refused because one is up leaves the placement ready.
    if (m_OpenPanel || m_ReadyPlacements.erase(placement) == 0)
        return;
    m_OpenPanel = TestAdPanel::Open(kPanelTemplate, {this, [this, placement](bool) { Dismiss(placement); }});
    for (const auto& offer : m_OpenPanel->GetComponentsInChildren<TestOffer>())
        offer->OnDone = {this, &LocalOfferwall::Award};
    OnContentShown.Raise(placement);
}

void LocalOfferwall::Dismiss(const std::string& placement) {
    OnContentDismissed.Raise(placement);
    RequestCurrencyAmount();
}

Task<> LocalOfferwall::FetchAmount() {
    if (!co_await RoundTrip() || !m_Connected) {
        OnAmountFailed.Raise();
        co_return;
    }
    const int balance = Balance();
    OnAmountResponse.Raise(balance);
    // With a balance of 150 and 100 announced, exchange stores 150 and gives back 100, so 50 is
    // told. The store comes before the listeners run. As m_Announced starts at 0, credits left
    // from an earlier launch are announced again.
    if (balance > m_Announced)
        OnEarnedCurrency.Raise(kCurrencyName, balance - std::exchange(m_Announced, balance));
}

Task<> LocalOfferwall::Spend(int amount) {
    // It is booked at once, as it would be if the game ended while the answer was on its way.
    const bool isCovered = amount <= Balance();
    // An amount that is not covered books 0, so the failure path below has nothing to give back.
    const int booked = isCovered ? amount : 0;
    AddToBalance(-booked);
    // Both figures fall together. After spending 30 of 100 they stand at 70, and an award of 20 is
    // then announced in full; with m_Announced still at 100 it would go unnoticed.
    m_Announced -= booked;
    if (co_await RoundTrip() && isCovered) {
        OnSpendResponse.Raise(Balance());
        co_return;
    }
    // Both rise again, so that returned credits do not count as newly earned.
    AddToBalance(booked);
    m_Announced += booked;
    OnSpendFailed.Raise();
}

void LocalOfferwall::Award(int amount) {
    AddToBalance(amount);
    OnAwardResponse.Raise(Balance());
}

int LocalOfferwall::Balance() {
    return Preferences::GetInt(kBalanceKey);
}

void LocalOfferwall::AddToBalance(int amount) {
    // The sum stops at the limit of int instead of overflowing.
    Preferences::SetInt(kBalanceKey, SaturatingAdd(Balance(), amount));
}

} // namespace Outside
