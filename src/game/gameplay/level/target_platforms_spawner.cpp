/*
 * Builds the row of multiplier platforms from a template, numbers it, and finds the platform that
 * belongs to a z. The row has to be spawned before it is numbered, since the numbering walks
 * m_Platforms and then remembers its shift. A row that already has the right length is only reset,
 * so it keeps its platforms, colours and numbers.
 */
#include "game/gameplay/level/target_platforms_spawner.h"

#include "engine/render/materials/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"
#include "game/data/settings/general_settings.h"
#include "game/data/settings/settings_manager.h"
#include "game/gameplay/level/target_platform.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Engine;
using Quenwick::Settings::SettingsManager;

namespace Gameplay {
namespace {
/// Around the shipped platforms of 4 m.
constexpr float kShortestPlatform = 0.5f;
constexpr float kLongestPlatform = 100;
} // namespace

void TargetPlatformsSpawner::Fields(FieldList& fields) {
    fields.Add("m_PlatformParent", m_PlatformParent);
    fields.Add("m_TargetColorRange", m_TargetColorRange);
    fields.Add("m_PlatformTemplate", m_PlatformTemplate);
    fields.Add("m_PlatformSize", m_PlatformSize);
    fields.Add("m_SetColor", m_SetColor);
    fields.Add("m_ColorMaterial", m_ColorMaterial);
}

void TargetPlatformsSpawner::OnAfterDeserialize() {
    RequireWithin("m_PlatformSize", m_PlatformSize, kShortestPlatform, kLongestPlatform);
}

void TargetPlatformsSpawner::SpawnTargetPlatforms(const LevelDimensions&) {
    const int count = SettingsManager::GeneralSettings()->FinalPlatformsCount;
    if (std::ssize(m_Platforms) == count) {
        for (const Ref<TargetPlatform>& platform : m_Platforms)
            platform->ResetPlatform();
        return;
    }

    // Also forgets the last shift, so the new platforms get their numbers even when the next shift
    // equals the old one.
    DespawnPlatforms();
    m_PlatformTemplate->GetGameObject()->SetActive(false);
    const float height = m_PlatformTemplate->GetTransform()->LocalPosition().y;
    for (int i = 0; i < count; ++i) {
        const auto platform = m_Platforms.emplace_back(Instantiate(m_PlatformTemplate, m_PlatformParent));
        // The half step centres each platform in its slot: at a size of 4 the centres are 2, 6 and
        // 10, and the first slot covers 0 to 4.
        platform->GetTransform()->SetLocalPosition({0, height, m_PlatformSize * (static_cast<float>(i) + 0.5f)});
        platform->GetGameObject()->SetActive(true);
        // This has to follow the platform's Awake, which puts its own material on the renderer.
        if (m_SetColor)
            platform->Renderer()->SetSharedMaterial(m_ColorMaterial);
        // Divided by the count, not by the last index, so the end of the gradient is not reached:
        // five platforms take 0, 0.2, 0.4, 0.6 and 0.8.
        platform->SetRowColor(m_TargetColorRange.Evaluate(static_cast<float>(i) / static_cast<float>(count)));
    }
}

void TargetPlatformsSpawner::DespawnPlatforms() {
    for (const Ref<TargetPlatform>& platform : std::exchange(m_Platforms, {}))
        Destroy(platform->GetGameObject());
    m_ExtraMultiplierAddition.reset();
    m_PlatformTemplate->GetGameObject()->SetActive(true);
}

void TargetPlatformsSpawner::SetupTargetPlatformsMultiplier(int extraMultiplierAddition) {
    // Stores the new shift and compares the old one. Before the first numbering there is no old
    // value, which equals no int, so even a shift of 0 goes through.
    if (std::exchange(m_ExtraMultiplierAddition, extraMultiplierAddition) == extraMultiplierAddition)
        return;

    // Summed step by step in single precision: the payout is the whole part of coins times this very value.
    const auto general = SettingsManager::GeneralSettings();
    const float shift = general->PlatformMultiplierAddition * static_cast<float>(extraMultiplierAddition);
    // With a start of 1, a step of 0.2 and a shift of 3, the row reads 1.6, 1.8, 2.0 and so on.
    float multiplier = shift + general->PlatformMultiplierStart;
    for (const Ref<TargetPlatform>& platform : m_Platforms) {
        platform->SetupMultiplier(multiplier);
        multiplier += general->PlatformMultiplierAddition;
    }
}

Ref<TargetPlatform> TargetPlatformsSpawner::GetPlatformByZPositon(float zPosition) const {
    const int index = FloorToInt((zPosition - GetTransform()->Position().z) / m_PlatformSize);
    // At a size of 4, a place 9 m into the row gives index 2, the third platform. An empty row has
    // no valid index, and at() throws.
    return m_Platforms.at(std::max(0, std::min(index, static_cast<int>(m_Platforms.size()) - 1)));
}

} // namespace Gameplay
