#include "game/gameplay/characters/equip_selector.h"

#include "engine/core/globals.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/list_extensions.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

namespace {

/// What a figure wears only decorates. Were it drawn from the game's stream, whether a pool had to make a new enemy
/// (which is switched on twice) would shift the rest of the level being laid out.
class OutfitRandom final : public IRandom {
public:
    int Range(int from, int to) override { return Stream().Range(from, to); }

    static RandomStream& Stream() {
        struct OutfitStream : RandomStream {};
        return Global<OutfitStream>();
    }
};

} // namespace

void EquipmentItems::Fields(FieldList& fields) {
    fields.Add("m_Type", m_Type);
    fields.Add("m_EmptyChance", m_EmptyChance);
    fields.Add("m_Items", m_Items);
}

void EquipmentItems::HideAll() {
    for (const Ref<GameObject>& item : m_Items)
        item->SetActive(false);
    m_CurrentActive = nullptr;
}

void EquipmentItems::ShowRandom() {
    OutfitRandom random;
    const bool wearsOne = Approximately(m_EmptyChance, 0) || OutfitRandom::Stream().Value() > m_EmptyChance;
    const Ref<GameObject> choice = wearsOne ? Extensions::ListExtensions::SelectRandom(m_Items, &random) : nullptr;
    if (choice == m_CurrentActive)
        return;
    if (m_CurrentActive)
        m_CurrentActive->SetActive(false);
    if (choice)
        choice->SetActive(true);
    m_CurrentActive = choice;
}

void EquipSelector::Fields(FieldList& fields) {
    fields.Add("m_ItemLists", m_ItemLists);
}

void EquipSelector::OnEnable() {
    if (!std::exchange(m_Initialized, true)) {
        for (EquipmentItems& items : m_ItemLists)
            items.HideAll();
    }
    for (EquipmentItems& items : m_ItemLists)
        items.ShowRandom();
}

} // namespace Gameplay
