/*
 * Picks the named enumerators out of the compiler's spellings of consecutive values.
 */
#include "engine/core/enum_names.h"

namespace Engine {

std::vector<Enumerator> Detail::ParseEnumerators(std::span<const char* const> spellings) {
    std::vector<Enumerator> enumerators;
    int value = kLowestEnumerator;
    for (std::string_view spelling : spellings) {
        spelling.remove_suffix(1);
        // In "Kind::Name" the last separator is a colon; in "(Kind)7" it is the parenthesis, so 7
        // is passed over.
        const auto separator = spelling.find_last_of(":)");
        if (spelling[separator] == ':')
            enumerators.push_back({spelling.substr(separator + 1), value});
        ++value;
    }
    return enumerators;
}

} // namespace Engine
