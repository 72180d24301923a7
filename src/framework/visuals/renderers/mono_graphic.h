#pragma once

#include "engine/scene/component.h"
#include "framework/visuals/renderers/renderer_wrapper.h"

namespace Orvalis::Framework::Visuals {

/// Lets other code colour, fade or change the sprite of its object, whatever kind of renderer shows it.
class MonoGraphic : public Engine::Component {
public:
    /// Looks for a renderer unless it has one.
    void SetupWraper();

    /// These run `SetupWraper` first, and so find a renderer that was added later.
    Engine::Color color() { return Wrapper().GetColor(); }
    void color(const Engine::Color& value) { Wrapper().SetColor(value); }
    Engine::Ref<Engine::Sprite> sprite() { return Wrapper().GetSprite(); }
    void sprite(const Engine::Ref<Engine::Sprite>& value) { Wrapper().SetSprite(value); }

    void SetColor(const Engine::Color& value) { m_wrapper.SetColor(value); }
    void SetSprite(const Engine::Ref<Engine::Sprite>& value) { m_wrapper.SetSprite(value); }
    Engine::Ref<Engine::Sprite> GetSprite() const { return m_wrapper.GetSprite(); }

    void DOColor(const Engine::Color& value, float animationTime);
    void DOFade(float value, float animationTime);

protected:
    void Awake() override { SetupWraper(); }

private:
    RendererWrapper& Wrapper();

    RendererWrapper m_wrapper;
};

} // namespace Orvalis::Framework::Visuals
