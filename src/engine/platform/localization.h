#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Translated texts, read from the asset `Texts/Terms` (see docs/assets.md). Its first language is the default one.
namespace Engine::Localization {

/// The term's text in the current language, else in the default one, else nothing.
std::optional<std::string> GetTranslation(std::string_view term);

/// The enabled languages, in the table's order.
std::vector<std::string> GetAllLanguages();

std::string CurrentLanguage();
/// Does nothing unless `TermTable::Find` finds the language.
void SetCurrentLanguage(std::string_view language);

} // namespace Engine::Localization
