/*
 * Holds the languages read from an asset: the disabled ones are dropped once it is read, and
 * `Find` then searches only the rest.
 */
#include "engine/platform/term_table.h"

#include "engine/serialization/codecs.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

std::string_view WithoutRegion(std::string_view language) {
    // Without a region `find` gives npos, and `substr` keeps the whole name.
    return language.substr(0, language.find(" ("));
}

} // namespace

void Language::Fields(FieldList& fields) {
    fields.Add("name", Name);
    fields.Add("enabled", Enabled);
    fields.Add("terms", Terms);
}

void TermTable::Fields(FieldList& fields) {
    fields.Add("languages", m_Languages);
}

void TermTable::OnAfterDeserialize() {
    std::erase_if(m_Languages, [](const Language& language) { return !language.Enabled; });
    if (m_Languages.empty())
        throw std::invalid_argument("A term table needs an enabled language");
}

const Language* TermTable::Find(std::string_view name) const {
    const auto family = [](const Language& language) { return WithoutRegion(language.Name); };
    // An exact name wins wherever it stands. Otherwise the first of the family does, so "English
    // (Canada)" may find "English (UK)".
    auto found = std::ranges::find(m_Languages, name, &Language::Name);
    if (found == m_Languages.end())
        found = std::ranges::find(m_Languages, WithoutRegion(name), family);
    return found == m_Languages.end() ? nullptr : &*found;
}

} // namespace Engine
