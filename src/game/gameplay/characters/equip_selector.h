#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Gameplay {

/// Things of which a character wears one at most.
class EquipmentItems {
public:
    void Fields(Engine::FieldList& fields);

    void HideAll();
    void ShowRandom();

private:
    std::string m_Type;
    float m_EmptyChance = 0;
    std::vector<Engine::Ref<Engine::GameObject>> m_Items;
    Engine::Ref<Engine::GameObject> m_CurrentActive;
};

/// Dresses a character anew each time its object becomes active.
class EquipSelector final : public Engine::Component {
public:
    void Fields(Engine::FieldList& fields) override;

private:
    void OnEnable() override;

    std::vector<EquipmentItems> m_ItemLists;
    bool m_Initialized = false;
};

} // namespace Gameplay
