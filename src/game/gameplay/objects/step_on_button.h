#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Gameplay {

/// The look of a pressure plate.
class StepOnButton final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void SetButton(bool pressed);

private:
    Engine::Ref<Engine::Transform> m_Button;
    Engine::Ref<Engine::Renderer> m_Renderer;
    /// The plate's heights and materials. It is "on" while it is up.
    Engine::Vector2 m_OnOffPosition;
    Engine::Ref<Engine::Material> m_OnMaterial;
    Engine::Ref<Engine::Material> m_OffMaterial;
};

} // namespace Gameplay
