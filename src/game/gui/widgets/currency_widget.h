#pragma once

#include "framework/screens/text_helper.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Gui::Widgets {

/// An icon and an amount, which another widget fills.
class CurrencyWidget final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetIcon(const Engine::Ref<Engine::Sprite>& icon);
    /// Shown with at most one decimal.
    void SetAmount(float amount) { m_Amount->SetText(amount, 1); }

private:
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Framework::Screens::TextHelper> m_Amount;
};

} // namespace Gui::Widgets
