#pragma once

#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"
#include "framework/screens/text_helper.h"
#include "game/data/user/user.h"

#include <vector>

namespace Engine {
class Image;
}

namespace Gui::Widgets {

class LevelBadgeWidget;
class RectMask2DAdvanced;

/// The player's way through the current world, with a divider and a badge for each level. It is rebuilt at every show,
/// from two templates that stand where their copies go.
class VelmorProgressBarWidget final : public Framework::Screens::ScreenWidget,
                                      public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext> context) override;
    void DeInitialize() override {}

    void SetupLevels(int totalLevels, int doneLevels);
    void CleanUpBar();

protected:
    void OnShow(bool isOnTop) override;

private:
    Engine::Ref<Engine::GameObject> AddCopy(const Engine::Ref<Engine::GameObject>& original);

    Engine::Ref<Framework::Screens::TextHelper> m_ProgressText;
    Engine::Ref<Framework::Screens::TextHelper> m_WorldIndexText;
    Engine::Ref<Engine::Image> m_CurrentTheme;
    Engine::Ref<Engine::Image> m_NextTheme;
    Engine::Ref<RectMask2DAdvanced> m_FillMask;
    Engine::Ref<Engine::GameObject> m_DividerTemplate;
    Engine::Ref<LevelBadgeWidget> m_BadgeTemplate;

    Engine::Ref<Quenwick::User::User> m_User;
    std::vector<Engine::Ref<Engine::GameObject>> m_Copies;
};

} // namespace Gui::Widgets
