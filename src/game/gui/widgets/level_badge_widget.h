/*
 * Declares a level badge with one serialized theme for each state a level can be in. The owner
 * normally calls SetLevelState, which chooses the theme and leaves the drawing to SetBadgeVisual.
 */
#pragma once

#include "engine/math/color.h"
#include "framework/core/dependencies/lifecycle.h"
#include "framework/screens/screen_widget.h"

#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Gui::Widgets {

enum class LevelState { Todo, Active, Done };

// The sprite of a badge and the colour it is tinted with.
struct BadgeTheme {
    void Fields(Engine::FieldList& fields);

    Engine::Color Tint;
    Engine::Ref<Engine::Sprite> Sprite;
};

/// One level on the level bar: its number or, once it is done, a check mark.
class LevelBadgeWidget final : public Framework::Screens::ScreenWidget, public Framework::Core::IInitializable<> {
public:
    void Fields(Engine::FieldList& fields) override;
    void Initialize(Engine::Ref<Framework::Core::IContext>) override {}
    void DeInitialize() override {}

    // The number is shown as given, so 7 reads "7". For Done it has no effect.
    void SetLevelState(LevelState state, int levelID);
    // Draws a look without consulting the themes. The text is hidden if isDone is true.
    void SetBadgeVisual(bool isDone, const Engine::Ref<Engine::Sprite>& badgeSprite, const Engine::Color& tint,
                        std::string levelID);

private:
    Engine::Ref<Engine::GameObject> m_CheckMark;
    Engine::Ref<Engine::Text> m_LevelIDText;
    Engine::Ref<Engine::Image> m_Badge;
    BadgeTheme m_BadgeBase;
    BadgeTheme m_BadgeActive;
    BadgeTheme m_BadgeCompleted;
};

} // namespace Gui::Widgets
