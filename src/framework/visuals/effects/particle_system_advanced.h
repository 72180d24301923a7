#pragma once

#include "engine/scene/component.h"
#include "framework/visuals/namespaces.h"

#include <memory>

namespace Engine {
class Material;
class ParticleSystem;
class Texture;
class UiParticles;
} // namespace Engine

namespace Orvalis::Framework::Visuals::Particles {

/// The particle materials of one texture, each made on first need.
struct MaterialStorage {
    std::shared_ptr<Engine::Material> _Normal;
    std::shared_ptr<Engine::Material> _Add;
    std::shared_ptr<Engine::Material> _ColorizeAdd;
    std::shared_ptr<Engine::Material> _ColorizeNormal;
};

/// Gives its object's particles a material that all systems with the same texture and switches share.
class ParticleSystemAdvanced final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

    void Init();
    /// Applies the fields.
    void Refresh();

    bool _AutoDestroy = false; ///< Destroys the object once its particles are gone.
    bool _BlendModeAdd = false;
    bool _Colorize = true;
    Engine::Ref<Engine::Texture> _Texture;

protected:
    void OnEnable() override;
    void OnDisable() override { SetRendererMaterial(nullptr); }
    void OnDestroy() override { m_Inicialized = false; }

private:
    void Update() override;

    Engine::Ref<Engine::Material> ChooseMaterial() const;
    void SetRendererMaterial(const Engine::Ref<Engine::Material>& material) const;

    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;
    Engine::Ref<Engine::UiParticles> m_ParticleSystemUI;
    bool m_Inicialized = false;
};

/// Destroys its object once that object's particle system has played out.
class ParticleSystemAutoDestroy final : public Engine::Component {
protected:
    void Start() override;

private:
    void Update() override;

    Engine::Ref<Engine::ParticleSystem> ps;
};

} // namespace Orvalis::Framework::Visuals::Particles
