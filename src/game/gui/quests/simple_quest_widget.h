#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Slider;
} // namespace Engine

namespace Orvalis::Game::Ads {
class IAdsService;
}

namespace Quenwick::Gameplay::Quests {
class Quest;
class QuestSystem;
} // namespace Quenwick::Gameplay::Quests

namespace Quenwick::Settings::Quests {
class QuestSettings;
}

namespace Gui::Widgets {

class CurrencyWidget;

/// The row of a quest that has one goal. While the quest is done it offers two claims: a plain one, and a doubled one
/// after a video.
class SimpleQuestWidget : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    using Quest = Quenwick::Gameplay::Quests::Quest;
    using QuestSystem = Quenwick::Gameplay::Quests::QuestSystem;

    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    /// Takes effect at the next show.
    void SetQuest(Engine::Ref<Quest> quest, Engine::Ref<QuestSystem> questSystem);
    /// Announces the reward, unless the claim is refused, and hides the row for as long as the screen exists.
    Engine::Task<> ClaimReward(bool isDoubleReward);

protected:
    virtual void ShowReward(const Quenwick::Settings::Quests::QuestSettings& settings);

private:
    void OnShow(bool isOnTop) override;

    void ClaimOnce() { ClaimReward(/*isDoubleReward=*/false).Forget(); }
    void ClaimTwice() { ClaimReward(/*isDoubleReward=*/true).Forget(); }
    void RequestVideo();
    void OnVideoFailed() { ShowMessage("No Video available."); }
    void ShowClaimButtons(bool show);
    void ShowMessage(std::string text);

    Engine::Ref<Framework::Screens::TextHelper> m_Description;
    Engine::Ref<Framework::Screens::TextHelper> m_ProgressText;
    Engine::Ref<Engine::Slider> m_ProgressBar;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::Button> m_ClaimRewardButton;
    Engine::Ref<Engine::GameObject> m_CompletedOverlay;
    Engine::Ref<Framework::Screens::TextHelper> m_RewardValue;

    Engine::Ref<Quest> m_Quest;
    Engine::Ref<QuestSystem> m_QuestSystem;
    Engine::Ref<Orvalis::Game::Ads::IAdsService> m_AdsService;
};

/// A row that shows the reward with its icon.
class MultiRewardsQuestWidget final : public SimpleQuestWidget {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void ShowReward(const Quenwick::Settings::Quests::QuestSettings& settings) override;

    std::vector<Engine::Ref<CurrencyWidget>> m_RewardValues;
};

} // namespace Gui::Widgets
