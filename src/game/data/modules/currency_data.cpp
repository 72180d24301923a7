/*
 * Keeps one amount per currency and saves the list.
 */
#include "game/data/modules/currency_data.h"

#include "engine/runtime/saturating.h"
#include "engine/serialization/codecs.h"

#include <algorithm>

using namespace Engine;

namespace Quenwick::User::DataModules {

void CurrencyValue::Fields(FieldList& fields) {
    fields.Add("Currency", Currency);
    fields.Add("Value", Value);
}

void CurrencyData::Add(Currency currency, int value) {
    // Searching first keeps each currency to a single entry; a currency not yet listed starts at
    // the granted amount.
    const auto entry = std::ranges::find(m_CurrencyValues, currency, &CurrencyValue::Currency);
    if (entry == m_CurrencyValues.end())
        m_CurrencyValues.push_back({currency, value});
    else
        entry->Value = SaturatingAdd(entry->Value, value);
}

void CurrencyData::Fields(FieldList& fields) {
    fields.Add("m_CurrencyValues", m_CurrencyValues);
}

} // namespace Quenwick::User::DataModules
