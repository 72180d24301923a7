/*
 * Looks up translated terms in a table that is loaded at first use and then kept in global state.
 * The chosen language is stored by name and resolved against the table at each call, so the setter
 * and the lookups share nothing but that name.
 */
#include "engine/platform/localization.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/platform/term_table.h"

namespace Engine {
namespace {

constexpr const char* kTablePath = "Texts/Terms";

struct State {
    Ref<TermTable> Table;
    std::string ChosenLanguage;
};

const TermTable& Table() {
    Ref<TermTable>& table = Global<State>().Table;
    if (!table)
        table = Assets::Load<TermTable>(kTablePath);
    return *table;
}

const Language& Current() {
    const Language* chosen = Table().Find(Global<State>().ChosenLanguage);
    // Before a choice is made the name is empty, and the first language stands in when no match is
    // found. The table must hold at least one.
    return chosen ? *chosen : Table().Languages().front();
}

} // namespace

std::optional<std::string> Localization::GetTranslation(std::string_view term) {
    for (const Language* language : {&Current(), &Table().Languages().front()}) {
        if (const auto found = language->Terms.find(term); found != language->Terms.end())
            return found->second;
    }
    return std::nullopt;
}

std::vector<std::string> Localization::GetAllLanguages() {
    std::vector<std::string> names;
    for (const Language& language : Table().Languages())
        names.push_back(language.Name);
    return names;
}

std::string Localization::CurrentLanguage() {
    return Current().Name;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    // Stores the table's own name, not the caller's text.
    if (const Language* known = Table().Find(language))
        Global<State>().ChosenLanguage = known->Name;
}

} // namespace Engine
