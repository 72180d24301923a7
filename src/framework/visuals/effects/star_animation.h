#pragma once

#include "engine/scene/component.h"
#include "framework/visuals/namespaces.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {
class Material;
class SpriteRenderer;
} // namespace Engine

namespace Orvalis::Framework::Visuals {

/// The pulse of one star, in frames.
struct DelayTime {
    int delay = 0;
    int currentDelay = 0;
    int time = 0;
    int currentTime = 0;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
};

/// Stars that flash up one after another and then pulse in turn. All but the start delay counts frames, not seconds.
class StarAnimation final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void Show();
    void Hide();
    /// Switches every star off and rewinds its pulse.
    void Reset();

    int speed = 5; ///< The frames between two stars.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    float _StartDelay = 0;
    float _DefaultScale = 1;
    float _OffsetScale = 0.25f;

protected:
    void OnEnable() override { Show(); }
    void Start() override { Show(); }

private:
    void Update() override;

    void RevealNextStar();
    void Pulse(DelayTime& pulse);
    /// An alpha above 1 makes a star's soft edge solid, which reads as a flash.
    void SetGlow(const Engine::Ref<Engine::SpriteRenderer>& star, float alpha);
    Engine::Material& OwnMaterial(const Engine::Ref<Engine::SpriteRenderer>& star);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> spritesToAnimate;
    std::vector<DelayTime> delayTimes;
    std::unordered_map<Engine::Ref<Engine::SpriteRenderer>, std::shared_ptr<Engine::Material>> m_Materials;
    int m_currentSpeed = 0;
    int m_currentIndex = 0;
    bool m_show = false;
    float m_CurrentDelay = 0;
};

} // namespace Orvalis::Framework::Visuals
