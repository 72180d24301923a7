#include "engine/assets/json_includes.h"

#include "engine/serialization/field_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace Engine {
namespace {

/// Files open at once, one including the next, and files read for one asset, counting each time a file is included:
/// the shipped assets reach 7 deep, and some 140 times.
constexpr std::size_t kDeepestIncludes = 32;
constexpr std::size_t kMostIncludes = 5000;
/// Values read for one asset, counting each file as often as it is included: the shipped main menu, the largest,
/// reads some 3,800. Any object among them may become an object of a scene, so that a file included many times counts
/// for all its copies.
constexpr std::size_t kMostValues = 100000;

std::size_t CountValues(Json& json) {
    std::size_t count = 1;
    for (Json& child : json.Children())
        count += CountValues(child);
    return count;
}

void Substitute(Json& json, const Json& parameters) {
    if (!json.IsString()) {
        for (Json& child : json.Children())
            Substitute(child, parameters);
        return;
    }

    // "$0.99" is a text like any other.
    const std::string& text = json.AsString();
    if (text.size() < 2 || text[0] != '$' || !std::isalpha(static_cast<unsigned char>(text[1])))
        return;
    const Json* value = parameters.Find(text.substr(1));
    if (!value)
        json.Fail("unknown parameter " + text);
    json.Replace(*value);
}

/// The one descendant that has the override's name and is the fewest levels down.
Json& FindOverridden(Json& root, const Json& override) {
    for (std::vector<Json*> level{&root}; !level.empty();) {
        std::vector<Json*> below;
        for (Json* object : level) {
            if (Json* children = object->Find("children")) {
                for (Json& child : children->Children())
                    below.push_back(&child);
            }
        }
        const auto matches = std::ranges::count(below, override.Key(), &Json::Key);
        if (matches > 1)
            override.Fail("several objects have this name");
        if (matches == 1)
            return **std::ranges::find(below, override.Key(), &Json::Key);
        level = std::move(below);
    }
    override.Fail("no object has this name");
}

/// An object that a patch changes takes the patch's place, so that a check of the whole object names the file that
/// changed it last, where an author looks first.
void Merge(Json& base, Json patch) {
    if (!base.IsObject() || !patch.IsObject()) {
        base.Replace(std::move(patch));
        return;
    }

    base.SetLocation(patch);
    const Json overrides = patch.Take("overrides");
    for (Json& member : patch.Children()) {
        const std::string key = member.Key();
        if (member.IsNull())
            base.Take(key);
        else if (Json* existing = base.Find(key))
            Merge(*existing, std::move(member));
        else
            base.Set(key, std::move(member));
    }
    if (!overrides.IsNull()) {
        for (const Json& override : overrides.Members())
            Merge(FindOverridden(base, override), override);
    }
}

class Expander {
public:
    explicit Expander(JsonSource source) : m_Source(source) {}

    Json ExpandFile(const std::string& path, const Json& arguments) {
        if (std::ranges::count(m_OpenFiles, path) > 0)
            throw std::runtime_error(path + " includes itself");
        if (m_OpenFiles.size() >= kDeepestIncludes)
            throw std::runtime_error(fmt::format("includes nest more than {} files deep", kDeepestIncludes));
        if (++m_Includes > kMostIncludes)
            throw std::runtime_error(fmt::format("the asset includes files more than {} times", kMostIncludes));

        Json json = m_Source(path);
        m_Values += CountValues(json);
        if (m_Values > kMostValues)
            throw std::runtime_error(
                fmt::format("the asset and the files that it includes hold more than {} values", kMostValues));
        Json parameters = json.Take("parameters");
        if (!arguments.IsNull()) {
            for (const Json& argument : arguments.Members()) {
                if (!parameters.Find(argument.Key()))
                    argument.Fail(path + " has no such parameter");
                parameters.Set(argument.Key(), argument);
            }
        }
        Substitute(json, parameters);

        m_OpenFiles.push_back(path);
        Expand(json);
        m_OpenFiles.pop_back();
        return json;
    }

private:
    void Expand(Json& json) {
        for (Json& child : json.Children())
            Expand(child);

        const Json include = json.Take("include");
        if (include.IsNull())
            return;
        Json base;
        CheckAt(include, [&] { base = ExpandFile(include.AsString(), json.Take("with")); });
        // A file that is no object, such as a shared curve or colour, is taken as it is.
        if (!json.Members().empty())
            Merge(base, json);
        json.Replace(std::move(base));
    }

    JsonSource m_Source;
    std::vector<std::string> m_OpenFiles;
    std::size_t m_Includes = 0;
    std::size_t m_Values = 0;
};

} // namespace

Json ExpandIncludes(const std::string& path, JsonSource source) {
    return Expander(source).ExpandFile(path, {});
}

} // namespace Engine
