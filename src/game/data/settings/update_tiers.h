#pragma once

#include "engine/math/curve.h"
#include "engine/math/math.h"

#include <string>
#include <vector>

namespace Engine {
class FieldList;
}

namespace Settings {

struct UpdateTier {
    /// In coins.
    int Cost = 0;
    /// The strength of its effect, from 0 to 1.
    float Value = 0;

    void Fields(Engine::FieldList& fields);
};

struct SetupPriceJump {
    int Count = 0;
    int PriceAddition = 0;

    void Fields(Engine::FieldList& fields);
};

/// The table of one upgrade track. A new player has tier 0.
class UpdateTiers {
public:
    int GetTierCount() const { return static_cast<int>(m_Tiers.size()); }
    /// An index beyond either end gives the tier at that end.
    const UpdateTier& GetTier(int index) const;
    /// The temporary tiers that each purchase grants on top.
    int TempBoostTiersOnUpdate() const { return m_TempBoostTiersOnUpdate; }

    void Fields(Engine::FieldList& fields);

    std::string Name;

private:
    std::vector<UpdateTier> m_Tiers;
    int m_TempBoostTiersOnUpdate = 0;

    // The author's notes on how the table was laid out. The game reads only the tiers.
    Engine::Vector2 m_SetupValueMinMax{0, 1};
    Engine::Curve m_SetupValueProgress = Engine::Curve::Through({{0, 0}, {1, 1}});
    int m_StartPrice = 0;
    std::vector<SetupPriceJump> m_SetupPriceJumps;
};

} // namespace Settings
