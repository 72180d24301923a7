/*
 * Joins a shader's file and its includes into one source text, and takes out the directives that
 * are handled here. `Read` offers each line to `ReadDirective`, which calls `Read` again for an
 * include, so the included text lands where the directive stood. Each line that is kept also
 * records its place, from which `Locate` finds the file and line again.
 */
#include "engine/render/materials/shader.h"

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace Engine {
namespace {

constexpr std::string_view kFolder = "Shaders/";

// Takes a quoted text whole, without its quotes, or else a plain word. At the end of the line it
// returns an empty string.
std::string NextWord(std::istream& words) {
    std::string word;
    words >> std::quoted(word);
    return word;
}

Shader::BlendRule ParseBlendRule(const std::string& word, const std::string& place) {
    // `[_Src]` names the property `_Src`, to be looked up in the material; a bare `One` is fixed.
    if (word.starts_with('[') && word.ends_with(']'))
        return {.Property = word.substr(1, word.size() - 2)};
    if (const auto factor = ParseEnum<BlendFactor>(word))
        return {.Fixed = *factor};
    throw AssetError(fmt::format("{}: '{}' is no blend factor", place, word));
}

Vector4 ParseNumbers(std::istream& words, const std::string& place) {
    Vector4 numbers(0);
    int count = 0;
    // Stops at the first word that is no number. `0.5 1` gives (0.5, 1, 0, 0).
    for (float number = 0; count < Vector4::length() && words >> number; ++count)
        numbers[count] = number;
    if (count == 0)
        throw AssetError(fmt::format("{}: a default needs a name and one to four numbers", place));
    return numbers;
}

} // namespace

Ref<Shader> Shader::Find(std::string_view name) {
    return Assets::TryLoad<Shader>(fmt::format("{}{}", kFolder, name));
}

Shader::Shader(const std::string& file) {
    Read(file);
    // Needs the joined source, so it follows `Read`: a mention in an included file counts too.
    m_HasDistantVariant = m_Source.find(kDistantKeyword) != std::string::npos;
}

std::string Shader::Locate(int line) const {
    return line >= 1 && line <= std::ssize(m_Places) ? m_Places[line - 1] : m_Files.front();
}

void Shader::Read(const std::string& file) {
    if (std::ranges::count(m_Files, file) != 0)
        return;
    // Listed before its lines are read, so that files which include each other come to an end.
    m_Files.push_back(file);

    std::istringstream lines(AssetFiles::Read(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts directives too, although they leave the source, so that the number fits the file.
        std::string place = fmt::format("{}:{}", file, ++number);
        if (!ReadDirective(line, place)) {
            m_Source.append(line).append("\n");
            m_Places.push_back(std::move(place));
        }
    }
}

bool Shader::ReadDirective(const std::string& line, const std::string& place) {
    std::istringstream words(line);
    const std::string directive = NextWord(words);
    const std::string subject = NextWord(words);

    if (directive == "#include") {
        const std::string file = fmt::format("{}{}.glsl", kFolder, subject);
        if (!AssetFiles::Exists(file))
            throw AssetError(fmt::format("{}: there is no {}", place, file));
        Read(file);
    } else if (directive == "#pragma" && subject == "blend") {
        // A later directive replaces both rules, even one from an included file.
        m_SourceBlend = ParseBlendRule(NextWord(words), place);
        m_DestinationBlend = ParseBlendRule(NextWord(words), place);
    } else if (directive == "#pragma" && subject == "animated") {
        if (const std::string keyword = NextWord(words); keyword.empty())
            m_Animated = true;
        else
            m_AnimatedBy.push_back(keyword);
    } else if (directive == "#pragma" && subject == "default") {
        const std::string name = NextWord(words);
        m_Defaults.SetVector(name, ParseNumbers(words, place));
    } else {
        return false;
    }
    return true;
}

bool Shader::Animates(std::span<const std::string> keywords) const {
    return m_Animated || std::ranges::find_first_of(keywords, m_AnimatedBy) != keywords.end();
}

} // namespace Engine
