/*
 * Picks a random outfit, at most one item from each list, whenever the object is enabled. The
 * first time, all items are hidden, since the lists do not yet know which of them are showing.
 * After that each list remembers its shown item and swaps only that one.
 */
#include "game/gameplay/characters/equip_selector.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/serialization/codecs.h"
#include "framework/core/extensions/list_extensions.h"

#include <utility>

using namespace Engine;
using namespace Framework::Core;

namespace Gameplay {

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
    StreamRandom random(ObjectRandom());
    // A chance of 0.3 leaves the slot empty for draws up to 0.3. At zero no draw is made, so a
    // drawn 0 cannot empty it.
    const bool wearsOne = Approximately(m_EmptyChance, 0) || ObjectRandom().Value() > m_EmptyChance;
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
