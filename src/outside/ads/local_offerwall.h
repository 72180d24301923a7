#pragma once

#include "engine/scene/component.h"
#include "outside/ads/offerwall.h"
#include "outside/stand_in.h"

#include <set>
#include <string>

namespace Engine {
class Button;
}

namespace Outside {

class TestAdPanel;

/// One task on the test offerwall. A tap on its button does it, once in each show.
class TestOffer final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    const Engine::Ref<Engine::Button>& EarnButton() const { return m_EarnButton; }

    /// Told the credits.
    Engine::Delegate<int> OnDone;

private:
    void Awake() override;
    void Complete();

    int m_Credits = 0;
    Engine::Ref<Engine::Button> m_EarnButton;
    /// Takes the button's place.
    Engine::Ref<Engine::GameObject> m_DoneMark;
};

/// Shows `Templates/TestAds/Offerwall`. The credits earned there are kept in a preference until they are spent; new
/// ones are announced after the panel has closed and in answer to a request for the amount.
class LocalOfferwall final : public StandIn, public IOfferwall {
public:
    LocalOfferwall();

    void Connect(const std::string& /*sdkKey*/) override { Dial().Forget(); }
    bool IsConnected() const override { return m_Connected; }
    void AddUserTag(const std::string& tag) override { m_UserTags.insert(tag); }

    void RequestContent(const std::string& placement) override { FetchContent(placement).Forget(); }
    bool IsContentReady(const std::string& placement) const override { return m_ReadyPlacements.contains(placement); }
    void ShowContent(const std::string& placement) override;

    void RequestCurrencyAmount() override { FetchAmount().Forget(); }
    void SpendCurrency(int amount) override { Spend(amount).Forget(); }

    /// What a finished task does.
    void Award(int amount);
    static int Balance();
    const std::set<std::string>& UserTags() const { return m_UserTags; }
    /// The panel, while it is up.
    const Engine::Ref<TestAdPanel>& OpenPanel() const { return m_OpenPanel; }

private:
    Engine::Task<> Dial();
    Engine::Task<> FetchContent(std::string placement);
    Engine::Task<> FetchAmount();
    Engine::Task<> Spend(int amount);
    void Dismiss(const std::string& placement);
    static void AddToBalance(int amount);

    bool m_Connected = false;
    std::set<std::string> m_UserTags;
    std::set<std::string> m_ReadyPlacements;
    Engine::Ref<TestAdPanel> m_OpenPanel;
    /// The part of the balance that the game has been told of.
    int m_Announced = 0;
};

} // namespace Outside
