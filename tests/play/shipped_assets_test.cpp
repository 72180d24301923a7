/*
 * Walks from the quoted strings in the game's sources to the assets they name, and on through JSON
 * and shader text to further assets. The walk runs in the fixture's constructor, so each test
 * starts with its own filled sets: assets to load, and assets worked into others. The tests
 * compare both sets with the files that exist, load the first set, and match the IDs used in its
 * JSON with those defined there.
 */
#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/render/materials/material.h"
#include "engine/runtime/file.h"
#include "support/play_test.h"

#include <fmt/format.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

using namespace Engine;
using namespace testing;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsedOtherwise[] = {
    "Sprites/AppIcon",              // read as a file
    "Templates/Ui/TutorialOverlay", // waits for the first tutorial; the game ships none
    "Templates/Effects/Twinkles",   // the stars for a figure, which the effect's own test plays
};

// Visits a container before its children, depth first, so a visitor can judge an object by its
// members or an array by its key.
void ForEachValue(const Json& json, const std::function<void(const Json&)>& visit) {
    visit(json);
    if (json.IsObject() || json.IsArray()) {
        for (const Json& child : json.IsObject() ? json.Members() : json.Elements())
            ForEachValue(child, visit);
    }
}

/// What stands between two double quotes on one line.
std::set<std::string> QuotedIn(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('"'); open != text.npos;) {
        const std::size_t close = text.find_first_of("\"\n", open + 1);
        found.insert(text.substr(open + 1, close - open - 1));
        // The search starts at `close` itself, so a closing quote also opens the next piece:
        // `f("a", "b")` yields a and b, but also the comma between them and the last bracket.
        // Pieces that name no asset drop out later. If `close` is npos, substr has taken the rest
        // and the loop ends.
        open = text.find('"', close);
    }
    return found;
}

/// Follows the names in the game's code to assets, and the names in those to further ones.
class ShippedAssets : public Testing::PlayTest {
protected:
    ShippedAssets() {
        Game();
        for (const auto& file : fs::recursive_directory_iterator(fs::canonical(DefaultAssetFolder()) / "../src")) {
            if (file.is_regular_file())
                m_NamesInCode.merge(QuotedIn(File::Read(file).value()));
        }
        // m_NamesInCode must be complete by now. The code may name an asset by its full path or
        // relative to one of these folders.
        for (const char* folder : {"", "Settings/", "Shaders/", "Sprites/Visuals/"})
            UseWhatTheCodeNames(folder);
        for (const auto& material : Enumerators<BuiltInMaterial>())
            Use(fmt::format("Materials/{}", material.Name), m_Whole);
        for (const char* path : kUsedOtherwise)
            Use(path, m_Whole);
    }

    /// Loaded by themselves.
    std::set<std::string> m_Whole;
    /// Worked into others, and checked through those.
    std::set<std::string> m_Included;

private:
    void UseWhatTheCodeNames(const std::string& folder) {
        // With the folder `Settings/`, the asset `Settings/A/B` counts as named if the code quotes
        // `A/B`.
        for (const std::string& path : Assets::List(folder)) {
            if (m_NamesInCode.contains(path.substr(folder.size())))
                Use(path, path.starts_with("Shaders/Include/") ? m_Included : m_Whole);
        }
    }

    void Use(const std::string& path, std::set<std::string>& uses) {
        // Any string may arrive here, so those that name no asset are dropped. A path already in
        // this set is not followed again, which ends circular references.
        if (!Assets::Exists(path) || !uses.insert(path).second)
            return;
        if (path.starts_with("Settings/"))
            UseWhatTheCodeNames(path + "/");
        if (AssetFiles::Exists(path + ".json"))
            ForEachValue(Json::Parse(AssetFiles::Read(path + ".json")), [&](const Json& each) { Follow(path, each); });
        if (AssetFiles::Exists(path + ".glsl")) {
            for (const std::string& name : QuotedIn(AssetFiles::Read(path + ".glsl")))
                Use("Shaders/" + name, m_Included);
        }
    }

    void Follow(const std::string& path, const Json& value) {
        // These names are relative to the asset that holds them: `Sky` in `Scenes/Main` leads to
        // `Scenes/Main/Sky`.
        if (value.Key() == "K") {
            for (const Json& child : value.Elements())
                Use(path + "/" + child.AsString(), m_Whole);
        } else if (value.Key() == "SceneName") {
            Use("Scenes/" + value.AsString(), m_Whole);
        } else if (value.IsString()) {
            const std::string& text = value.AsString();
            // A leading @ marks a reference to an asset that is loaded by itself.
            text.starts_with('@') ? Use(text.substr(1), m_Whole) : Use(text, m_Included);
        }
    }

    std::set<std::string> m_NamesInCode;
};

TEST_F(ShippedAssets, EveryFileIsUsed) {
    for (const fs::path file : AssetFiles::List()) {
        // Without its extension, a path stands for all files of that name, so one use covers an
        // image and its JSON alike.
        const std::string path = file.parent_path() / file.stem();
        EXPECT_TRUE(m_Whole.contains(path) || m_Included.contains(path)) << "Nothing uses " << file;
    }
}

TEST_F(ShippedAssets, EveryOneLoadsWithItsReferences) {
    for (const std::string& path : m_Whole)
        EXPECT_NO_THROW(Assets::Load(path)) << path;
}

// Both kinds of ID resolve lazily, so loading alone would not notice a mistyped one.
TEST_F(ShippedAssets, EverySettingsIdAndActionIdResolves) {
    // Matches 22 characters that end in A and include a hyphen, so a plain word of that length is
    // not taken for an ID.
    const std::regex shortGuid(R"((?=.*-)[\w-]{21}A)");
    std::set<std::string> defined;
    std::map<std::string, std::string> userOf;
    for (const std::string& path : m_Whole) {
        if (!AssetFiles::Exists(path + ".json"))
            continue;
        ForEachValue(AssetFiles::ReadJson(path), [&](const Json& value) {
            if (value.Find("m_ID") && (value.Find("Clips") || value.Find("DebugName"))) // a sound or a badge
                defined.insert(value.At("m_ID").Dump());
            else if (value.Key() == "m_ActionId" && value.AsInteger() >= 0)
                userOf[value.Dump()] = path;
            else if (value.Key() == "ID" && value.IsString())
                defined.insert(value.AsString());
            else if (value.IsString() && value.AsString().size() == 22 && std::regex_match(value.AsString(), shortGuid))
                userOf[value.AsString()] = path;
        });
    }
    // Without one known ID of each kind, a scan that found nothing would pass the loop below.
    EXPECT_THAT(userOf, IsSupersetOf({Key("10"), Key("Theme-Neon-----------A")}));
    for (const auto& [id, user] : userOf)
        EXPECT_TRUE(defined.contains(id)) << user << " names the unknown ID " << id;
}

} // namespace
