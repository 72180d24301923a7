#pragma once

#include "engine/runtime/format.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace Engine {
class FieldList;
}

namespace Utils {

/// A field that names a term of the text table.
class LocalizedTermId {
public:
    explicit LocalizedTermId(std::string termId = {}) : m_TermId(std::move(termId)) {}

    const std::string& TermId() const { return m_TermId; }
    /// Nothing for a missing term.
    std::optional<std::string> GetTranslation() const;

    void Fields(Engine::FieldList& fields);

private:
    std::string m_TermId;
};

} // namespace Utils

namespace Orvalis::Framework::Localization {

/// The same, with the empty text for a missing term, and with formatting.
class LocalizedTermId {
public:
    explicit LocalizedTermId(std::string termId = {}) : m_Term(std::move(termId)) {}

    const std::string& TermId() const { return m_Term.TermId(); }
    std::string GetTranslation() const { return m_Term.GetTranslation().value_or(""); }

    /// A translation that does not fit the arguments is logged and returned as it stands.
    template <class... Args>
    std::string GetTranslationFormatted(const Args&... args) const {
        return FormatTranslation(std::array<Engine::FormatArg, sizeof...(Args)>{Engine::FormatArg(args)...});
    }

    void Fields(Engine::FieldList& fields) { m_Term.Fields(fields); }

private:
    std::string FormatTranslation(std::span<const Engine::FormatArg> args) const;

    ::Utils::LocalizedTermId m_Term;
};

} // namespace Orvalis::Framework::Localization
