#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

/// Small components that keep props from looking alike or standing still.
namespace Gameplay {

/// Draws materials for its renderers each time it becomes active.
class RandomColorSelector final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void OnEnable() override;

    std::vector<Engine::Ref<Engine::Material>> m_Variations;
    std::vector<Engine::Ref<Engine::Renderer>> m_Target;
    bool m_UseOneColor = false;
};

/// Turns its object to random angles on the chosen axes.
class RandomTransformUtility final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void DoRotation();

private:
    void OnEnable() override;

    bool m_RotateOnEnable = false;
    bool m_X = false;
    bool m_Y = false;
    bool m_Z = false;
    Engine::Vector2 m_LimitX;
    Engine::Vector2 m_LimitY;
    Engine::Vector2 m_LimitZ;
};

/// Spins its target about the chosen axes.
class SimpleRotator final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Transform> m_Target;
    bool m_X = false;
    bool m_Y = false;
    bool m_Z = false;
    /// Degrees a second.
    float m_Speed = 0;

    /// Angles read back from a rotation fold over at a quarter turn about x, where a spin would stick.
    Engine::Vector3 m_Angles;
};

} // namespace Gameplay
