/*
 * Looks up terms and fills in their arguments, falling back to the unformatted translation.
 */
#include "framework/localization/localized_term_id.h"

#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "engine/serialization/codecs.h"

using namespace Engine;

namespace Utils {

std::optional<std::string> LocalizedTermId::GetTranslation() const {
    return Localization::GetTranslation(m_TermId);
}

void LocalizedTermId::Fields(FieldList& fields) {
    fields.Add("m_TermId", m_TermId);
}

} // namespace Utils

namespace Orvalis::Framework::Localization {

std::string LocalizedTermId::FormatTranslation(std::span<const FormatArg> args) const {
    // Declared outside the `try` so that the handler can still return it. A missing term gives
    // empty text here, not an error.
    std::string translation = GetTranslation();
    try {
        return FormatList(translation, args);
    } catch (const FormatError&) {
        LogError("Wrong Term format for term ID: {}", TermId());
        return translation;
    }
}

} // namespace Orvalis::Framework::Localization
