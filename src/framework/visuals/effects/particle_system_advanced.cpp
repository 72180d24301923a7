/*
 * Picks a shared material for a particle system from its texture and two switches, and can destroy
 * the object when the particles have died out. Materials live in a global table keyed by texture,
 * with four slots per texture that ChooseMaterial fills on demand. Refresh hands the chosen one to
 * the renderer and to the UI particles, and has to be called again after a field changes.
 */
#include "framework/visuals/effects/particle_system_advanced.h"

#include "engine/core/globals.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/ui_particles.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "framework/visuals/materials/shared_material.h"

#include <string_view>
#include <unordered_map>
#include <utility>

using namespace Engine;

namespace Orvalis::Framework::Visuals::Particles {
namespace {

struct ParticleMaterials {
    std::unordered_map<Ref<Texture>, MaterialStorage> DICTONARY;
};

void DestroyWhenPlayedOut(const Ref<ParticleSystem>& system) {
    if (system && !system->IsAlive())
        Destroy(system->GetGameObject());
}

} // namespace

void ParticleSystemAdvanced::Fields(FieldList& fields) {
    fields.Add("_AutoDestroy", _AutoDestroy);
    fields.Add("_BlendModeAdd", _BlendModeAdd);
    fields.Add("_Colorize", _Colorize);
    fields.Add("_Texture", _Texture);
}

void ParticleSystemAdvanced::Init() {
    // The lookups run once, until OnDestroy clears the flag.
    if (std::exchange(m_Inicialized, true))
        return;
    m_ParticleSystem = GetComponent<ParticleSystem>();
    m_ParticleSystemUI = GetComponent<UiParticles>();
}

void ParticleSystemAdvanced::Refresh() {
    const Ref<Material> material = ChooseMaterial();
    SetRendererMaterial(material);
    if (m_ParticleSystemUI)
        m_ParticleSystemUI->SetMaterial(material);
}

void ParticleSystemAdvanced::OnEnable() {
    Init();
    // Needed on each enabling, because OnDisable takes the renderer's material away.
    Refresh();
}

void ParticleSystemAdvanced::Update() {
    if (_AutoDestroy)
        DestroyWhenPlayedOut(m_ParticleSystem);
}

Ref<Material> ParticleSystemAdvanced::ChooseMaterial() const {
    const auto onDemand = [this](std::shared_ptr<Material>& material, std::string_view shader) {
        // A filled slot is returned as it is, so the texture and blend factors are set only when
        // the material is made. Another texture leads to another table entry instead of changing
        // this material.
        if (!material) {
            material = MaterialCore::SharedMaterial::MakeMaterial(shader);
            material->SetTexture("_MainTex", _Texture);
            if (_Colorize && _BlendModeAdd)
                BlendModeFast::SetBlendMode(*material, BlendModeFast::BlendMode::Additive);
        }
        return Ref(material);
    };
    // The lookup adds an entry with four empty slots for a texture not seen before.
    MaterialStorage& storage = Global<ParticleMaterials>().DICTONARY[_Texture];
    // Both additive slots start from the same shader, but only the colorized one gets blend
    // factors written to it. They are kept apart for that reason.
    if (_BlendModeAdd)
        return onDemand(_Colorize ? storage._ColorizeAdd : storage._Add, "DynamicMaterial/Tint/Additive");
    return _Colorize ? onDemand(storage._ColorizeNormal, "DynamicMaterial/Tint/Alpha")
                     : onDemand(storage._Normal, "DynamicMaterial/Default/Alpha");
}

void ParticleSystemAdvanced::SetRendererMaterial(const Ref<Material>& material) const {
    if (const Ref<ParticleRenderer> renderer = GetComponent<ParticleRenderer>())
        renderer->SetSharedMaterial(material);
}

void ParticleSystemAutoDestroy::Start() {
    ps = GetComponent<ParticleSystem>();
}

void ParticleSystemAutoDestroy::Update() {
    DestroyWhenPlayedOut(ps);
}

} // namespace Orvalis::Framework::Visuals::Particles
