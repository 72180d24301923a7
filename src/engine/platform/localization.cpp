#include "engine/platform/localization.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/serialization/codecs.h"
#include "engine/serialization/type_registry.h"

#include <algorithm>

namespace Engine {
namespace {

const std::string kTablePath = "Texts/Terms";

struct Language {
    std::string Name;
    bool Enabled = true;
    std::map<std::string, std::string, std::less<>> Terms;

    void Fields(FieldList& fields) {
        fields.Add("name", Name);
        fields.Add("enabled", Enabled);
        fields.Add("terms", Terms);
    }
};

std::string_view WithoutRegion(std::string_view language) {
    return language.substr(0, language.find(" ("));
}

struct TermTable : Object {
    std::vector<Language> Languages;

    void Fields(FieldList& fields) override { fields.Add("languages", Languages); }

    void OnAfterDeserialize() override {
        std::erase_if(Languages, [](const Language& language) { return !language.Enabled; });
        if (Languages.empty())
            throw std::invalid_argument("A term table needs an enabled language");
    }

    const Language* Find(std::string_view name) const {
        auto found = std::ranges::find(Languages, name, &Language::Name);
        if (found == Languages.end())
            found = std::ranges::find(Languages, WithoutRegion(name),
                                      [](const Language& each) { return WithoutRegion(each.Name); });
        return found == Languages.end() ? nullptr : &*found;
    }
};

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
    return chosen ? *chosen : Table().Languages.front();
}

} // namespace

std::optional<std::string> Localization::GetTranslation(std::string_view term) {
    for (const Language* language : {&Current(), &Table().Languages.front()}) {
        if (const auto found = language->Terms.find(term); found != language->Terms.end())
            return found->second;
    }
    return std::nullopt;
}

std::vector<std::string> Localization::GetAllLanguages() {
    std::vector<std::string> names;
    for (const Language& language : Table().Languages)
        names.push_back(language.Name);
    return names;
}

bool Localization::HasLanguage(std::string_view language) {
    return Table().Find(language) != nullptr;
}

std::string Localization::CurrentLanguage() {
    return Current().Name;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    if (const Language* known = Table().Find(language))
        Global<State>().ChosenLanguage = known->Name;
}

void InstallLocalization() {
    TypeRegistry::Add(typeid(TermTable), &TypeRegistry::Make<TermTable>, "TermTable");
}

} // namespace Engine
