#pragma once

#include "engine/core/object.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Language {
    std::string Name;
    bool Enabled = true;
    std::map<std::string, std::string, std::less<>> Terms;

    void Fields(FieldList& fields);
};

/// The asset behind `Localization`: each term's text in each language.
class TermTable final : public Object {
public:
    void Fields(FieldList& fields) override;
    void OnAfterDeserialize() override;

    /// The enabled ones, of which there is at least one.
    const std::vector<Language>& Languages() const { return m_Languages; }
    /// The language of that name, or null. Failing an exact match, "English (Canada)" and "English" find each other.
    const Language* Find(std::string_view name) const;

private:
    std::vector<Language> m_Languages;
};

} // namespace Engine
