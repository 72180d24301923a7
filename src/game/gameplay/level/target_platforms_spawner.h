#pragma once

#include "engine/math/gradient.h"
#include "engine/scene/component.h"

#include <optional>
#include <vector>

namespace Engine {
class Material;
}

namespace Gameplay {

struct LevelDimensions;
class TargetPlatform;

/// The row of multiplier platforms, which starts at this object and runs along z. It is built once and then reused.
class TargetPlatformsSpawner final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;
    /// A platform of no length would hold every landing.
    void OnAfterDeserialize() override;

    float PlatformSize() const { return m_PlatformSize; }
    const std::vector<Engine::Ref<TargetPlatform>>& Platforms() const { return m_Platforms; }

    void SpawnTargetPlatforms(const LevelDimensions& dim);
    void DespawnPlatforms();

    /// Numbers the row, shifted up by that many steps.
    void SetupTargetPlatformsMultiplier(int extraMultiplierAddition);
    /// A place before the row gives its first platform, one beyond it the last.
    Engine::Ref<TargetPlatform> GetPlatformByZPositon(float zPosition) const;

private:
    Engine::Ref<Engine::Transform> m_PlatformParent;
    Engine::Gradient m_TargetColorRange;
    Engine::Ref<TargetPlatform> m_PlatformTemplate;
    float m_PlatformSize = 4;
    /// Whether new platforms show `m_ColorMaterial`.
    bool m_SetColor = false;
    Engine::Ref<Engine::Material> m_ColorMaterial;

    std::vector<Engine::Ref<TargetPlatform>> m_Platforms;
    /// The shift that the row's numbers have now; none before its first numbering.
    std::optional<int> m_ExtraMultiplierAddition;
};

} // namespace Gameplay
