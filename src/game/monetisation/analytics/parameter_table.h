#pragma once

#include "engine/runtime/decimal.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace Orvalis::Game::Analytics {

/// May be absent. The kind matters, since backends convert each in their own way.
using AnalyticsValue =
    std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double, Engine::Decimal>;

/// The same in every language: "True", "-3", "1.5". Empty for an absent value.
std::string ToInvariantText(const AnalyticsValue& value);

/// Values by key, in the order in which the keys were first set.
class ParameterTable {
public:
    struct Entry {
        std::string Key;
        AnalyticsValue Value;
    };

    ParameterTable() = default;
    ParameterTable(std::initializer_list<Entry> entries);

    void Set(const std::string& key, AnalyticsValue value);
    void SetAll(const ParameterTable& other);

    const std::vector<Entry>& Entries() const { return m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

} // namespace Orvalis::Game::Analytics
