/*
 * Keeps analytics parameters as a list with one entry per key, and turns their values into text.
 * Every way of filling a table goes through Set, which keeps the keys unique.
 */
#include "game/monetisation/analytics/parameter_table.h"

#include "engine/runtime/format.h"

#include <algorithm>
#include <utility>

namespace Orvalis::Game::Analytics {
namespace {

struct InvariantText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return Engine::FormatArg(value).Text(); }
};

} // namespace

std::string ToInvariantText(const AnalyticsValue& value) {
    return std::visit(InvariantText(), value);
}

ParameterTable::ParameterTable(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries)
        Set(key, value);
}

void ParameterTable::Set(const std::string& key, AnalyticsValue value) {
    // Setting a to 3 in a=1, b=2 gives a=3, b=2, since a known key keeps its place.
    const auto earlier = std::ranges::find(m_Entries, key, &Entry::Key);
    if (earlier == m_Entries.end())
        m_Entries.push_back({key, std::move(value)});
    else
        earlier->Value = std::move(value);
}

void ParameterTable::SetAll(const ParameterTable& other) {
    for (const auto& [key, value] : other.m_Entries)
        Set(key, value);
}

} // namespace Orvalis::Game::Analytics
