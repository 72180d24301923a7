/*
 * Gives access to one set of materials and shaders for all users, and picks from it by blend mode.
 * `Instance` fetches the set and remembers a failure, so later calls throw the same exception
 * again without another attempt. The three getters differ only in the row of materials that they
 * hand to `Pick`.
 */
#include "framework/visuals/materials/shared_material.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/launch_failure.h"
#include "engine/core/log.h"

#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <exception>

using namespace Engine;

namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core {
namespace {

using BlendModeFast::BlendMode;

// The order of `byMode` must follow the numbers of `BlendMode`. An index of 5 or more gives the
// Alpha entry; a negative mode does too, as the cast makes it huge. The result refers to the
// material behind the pointer, so it outlives the temporary array.
const Ref<Engine::Material>& Pick(BlendMode mode, const std::array<const Ref<Engine::Material>*, 5>& byMode) {
    const auto index = static_cast<std::size_t>(mode);
    return *byMode[index < byMode.size() ? index : static_cast<std::size_t>(BlendMode::Alpha)];
}

/// What `load` gives. The interface cannot be drawn without it, so its failure also ends the launch.
template <class Load>
decltype(auto) Required(const Load& load) {
    try {
        return load();
    } catch (...) {
        EndLaunch(Describe(std::current_exception()));
        throw;
    }
}

/// Why the shared materials could not be loaded, so that the files are read and the launch is ended only once.
struct LoadFailure {
    std::exception_ptr Failure;
};

} // namespace

const SharedMaterial& SharedMaterial::Instance() {
    // A reference, so that the assignment below reaches the global and not a copy.
    std::exception_ptr& failure = Global<LoadFailure>().Failure;
    if (failure)
        std::rethrow_exception(failure);
    try {
        // The return type is spelled out because a plain lambda would return a copy, and
        // `Required` passes on exactly what it is given.
        return Required([]() -> const SharedMaterial& { return Global<SharedMaterial>(); });
    } catch (...) {
        failure = std::current_exception();
        throw;
    }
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

// Makes a new material on each call; only the shader comes from the assets.
std::shared_ptr<Engine::Material> SharedMaterial::MakeMaterial(std::string_view shader) {
    return std::make_shared<Engine::Material>(Required([&] { return FindShader(shader); }));
}

SharedMaterial::MaterialRef SharedMaterial::Load(const std::string& path) {
    return Assets::Load<Engine::Material>(path);
}

// The name is a path below "Shaders/", without that folder.
SharedMaterial::ShaderRef SharedMaterial::FindShader(std::string_view name) {
    return Assets::Load<Shader>(fmt::format("Shaders/{}", name));
}

} // namespace Orvalis::Framework::Visuals::DynamicMaterial::Material::Core
