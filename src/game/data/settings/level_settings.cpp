/*
 * Reads the recipes for levels and decides which one a player gets. A recipe is checked on its own
 * values first, and its lists of enemies and objects are thinned out once other settings can be
 * looked up. The collection maps an ever-growing player level to the initial list and then to
 * repeated passes through the endless list. That mapping divides by the endless list's length, so
 * it depends on the check that this list is not empty.
 */
#include "game/data/settings/level_settings.h"

#include "engine/serialization/bounds.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

using namespace Engine;
using namespace Quenwick::Settings;

namespace Settings {
namespace {
/// Ten times and more the shipped content, with lines of up to 9 enemies and lists of some 15 levels.
constexpr int kLongestLine = 100;
constexpr std::size_t kMostLevels = 500;
} // namespace

void LevelEnemy::Fields(FieldList& fields) {
    fields.Add("m_Weight", m_Weight);
    fields.Add("EnemyID", EnemyID);
}

bool LevelGameplayObject::SetRandomWeightAccordingToPosition(float startOffset, float endOffset) {
    // Both distances must reach their limit. With a SafeZone of (10, 20), offsets 15 and 25 give
    // the full weight, while 15 and 12 give 0.
    const int weight = startOffset >= SafeZone.x && endOffset >= SafeZone.y ? m_Weight : 0;
    // The exchange stores the new weight and returns the old one, so the comparison tells whether
    // a weighted choice built on it is out of date.
    return std::exchange(m_CurrentRandomWeight, weight) != weight;
}

void LevelGameplayObject::Fields(FieldList& fields) {
    // Only the configured weight is a field; the current one stays 0 until a position is given.
    fields.Add("m_Weight", m_Weight);
    fields.Add("GameObjectID", GameObjectID);
    fields.Add("SafeZone", SafeZone);
}

void LevelSettings::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("EnemySectionChance", EnemySectionChance);
    fields.Add("DoubleLineChance", DoubleLineChance);
    fields.Add("NoEnemySpawnSafezone", NoEnemySpawnSafezone);
    fields.Add("SpaceSegmentLengthFromTo", SpaceSegmentLengthFromTo);
    fields.Add("EnemyLineCountFromTo", EnemyLineCountFromTo);
    fields.Add("EnemySpacingFromTo", EnemySpacingFromTo);
    fields.Add("Enemies", Enemies);
    fields.Add("GameplayObjects", GameplayObjects);
}

void LevelSettings::OnAfterDeserialize() {
    SettingObject::OnAfterDeserialize();
    constexpr float kLeastSpace = 0.01f;
    // The two ends may come in either order. (5, 2) passes and so does (0, 5), but (0, 0) is
    // refused, since segments of no length would never move the generator forward.
    const auto [shortest, longest] = std::minmax(SpaceSegmentLengthFromTo.x, SpaceSegmentLengthFromTo.y);
    if (shortest < 0 || longest < kLeastSpace)
        throw std::invalid_argument("SpaceSegmentLengthFromTo must lead forward along the road");
    if (std::min(EnemySpacingFromTo.x, EnemySpacingFromTo.y) < 0)
        throw std::invalid_argument("EnemySpacingFromTo must not be negative");
    // Each end is checked alone, because either may be the larger.
    RequireWithin("EnemyLineCountFromTo x", EnemyLineCountFromTo.x, 0, kLongestLine);
    RequireWithin("EnemyLineCountFromTo y", EnemyLineCountFromTo.y, 0, kLongestLine);
}

void LevelSettings::OnLoaded() {
    LeaveOutMissing(Enemies, &LevelEnemy::EnemyID, *this, "the enemy");
    LeaveOutMissing(GameplayObjects, &LevelGameplayObject::GameObjectID, *this, "the object");
}

Ref<ISettingsCollection> LevelSettingsID::GetCollection() const {
    return BaseSettingsManager::Get<LevelSettingsCollection>();
}

const LevelSettingsID& LevelSettingsCollection::GetLevel(int levelIndex) const {
    const LevelPosition position = GetLevelIndexAndCount(levelIndex);
    // The reference points into the collection's own list, so it lasts only as long as that list
    // is unchanged.
    return (position.WorldIndex == 0 ? InitialLevelList : EndlesLevelList).at(position.LevelIndex);
}

LevelPosition LevelSettingsCollection::GetLevelIndexAndCount(int playerLevel) const {
    // A negative level counts as 0. The top value is left out so that the world number below
    // cannot overflow: with no initial levels and one endless level, it would otherwise be the
    // largest integer plus 1.
    const int level = std::clamp(playerLevel, 0, std::numeric_limits<int>::max() - 1);
    const int initialCount = static_cast<int>(InitialLevelList.size());
    if (level < initialCount)
        return {level, initialCount, 0};

    const int endlessCount = static_cast<int>(EndlesLevelList.size());
    const int endlessLevel = level - initialCount;
    // With 10 initial and 4 endless levels, player level 17 is endless level 7: index 7 % 4 = 3 in
    // world 7 / 4 + 1 = 2.
    return {endlessLevel % endlessCount, endlessCount, endlessLevel / endlessCount + 1};
}

void LevelSettingsCollection::Fields(FieldList& fields) {
    SettingsCollection::Fields(fields);
    fields.Add("InitialLevelList", InitialLevelList);
    fields.Add("EndlesLevelList", EndlesLevelList);
}

void LevelSettingsCollection::OnAfterDeserialize() {
    SettingsCollection::OnAfterDeserialize();
    // The initial list may be empty; level 0 then starts in world 1.
    if (EndlesLevelList.empty())
        throw std::invalid_argument("EndlesLevelList needs at least one level");
    // The level bar draws a badge for each level of a list. Each list is named alone, so that the message is placed at
    // the one that is too long.
    for (const auto& [name, list] :
         {std::pair{"InitialLevelList", &InitialLevelList}, {"EndlesLevelList", &EndlesLevelList}}) {
        if (list->size() > kMostLevels)
            throw std::invalid_argument(fmt::format("{} holds at most {} levels", name, kMostLevels));
    }
}

} // namespace Settings
