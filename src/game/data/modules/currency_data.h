#pragma once

#include "framework/userdata/data_module_loader.h"

#include <vector>

namespace Quenwick::User::DataModules {

/// Gold is not among these: it is part of the player's progress.
enum class Currency { Gem };

struct CurrencyValue {
    DataModules::Currency Currency = DataModules::Currency::Gem;
    int Value = 0;

    void Fields(Engine::FieldList& fields);
};

class CurrencyData final : public DataModule {
public:
    /// One entry for each currency that was ever granted.
    const std::vector<CurrencyValue>& CurrencyValues() const { return m_CurrencyValues; }
    /// The amount may go below 0, but does not overflow. The module is not marked dirty: the caller forces a save.
    void Add(Currency currency, int value);

    void Fields(Engine::FieldList& fields) override;

private:
    std::vector<CurrencyValue> m_CurrencyValues;
};

class CurrencyDataLoader final : public SingleVersionLoader<CurrencyData> {};

} // namespace Quenwick::User::DataModules
