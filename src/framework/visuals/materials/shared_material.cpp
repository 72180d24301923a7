#include "framework/visuals/materials/shared_material.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"

#include <array>
#include <cstddef>

using namespace Engine;

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {
namespace {

using BlendModeFast::BlendMode;

const Ref<Engine::Material>& Pick(BlendMode mode, const std::array<const Ref<Engine::Material>*, 5>& byMode) {
    const auto index = static_cast<std::size_t>(mode);
    return *byMode[index < byMode.size() ? index : static_cast<std::size_t>(BlendMode::Alpha)];
}

} // namespace

const SharedMaterial& SharedMaterial::Instance() {
    return Global<SharedMaterial>();
}

const SharedMaterial::MaterialRef& SharedMaterial::GetFast(BlendMode mode) const {
    return Pick(mode, {&NO_ALPHA, &ALPHA, &ADDITIVE, &MULTIPLY, &OVERLAY});
}

const SharedMaterial::MaterialRef& SharedMaterial::GetTint(BlendMode mode) const {
    return Pick(mode, {&NO_ALPHA_TINT, &ALPHA_TINT, &ADDITIVE_TINT, &MULTIPLY_TINT, &OVERLAY_TINT});
}

const SharedMaterial::MaterialRef& SharedMaterial::GetMaskTint(BlendMode mode) const {
    return Pick(mode,
                {&NO_ALPHA_TINT_MASK, &ALPHA_TINT_MASK, &ADDITIVE_TINT_MASK, &MULTIPLY_TINT_MASK, &OVERLAY_TINT_MASK});
}

std::shared_ptr<Engine::Material> SharedMaterial::MakeMaterial(std::string_view shader) {
    return std::make_shared<Engine::Material>(Shader::Find(shader));
}

SharedMaterial::MaterialRef SharedMaterial::Load(const std::string& path) {
    return Assets::TryLoad<Engine::Material>(path);
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
