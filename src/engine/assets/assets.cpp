/*
 * Keeps each asset in one map under a key and makes it when it is first asked for. Load, TryLoad
 * and Resolve end in FindOrMake, which gives the stored asset or else reads it and files it. A
 * reference field met during that read comes back in through the Resolve of Context, so loads
 * nest, and the set of running loads catches a cycle. Importers and the template reader must be
 * set before an asset that needs them is loaded. Unloading takes entries out of the map first and
 * marks their assets destroyed after.
 */
#include "engine/assets/assets.h"

#include "engine/core/globals.h"
#include "engine/core/type_name.h"
#include "engine/serialization/codecs.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace Engine::Assets {
namespace {

constexpr std::string_view kJsonExtension = ".json";

struct Entry {
    std::shared_ptr<Object> Asset;
    /// The references that the asset's parts hold to each other.
    long InnerReferences = 0;

    // The one owner counted is the store itself. An asset whose parts held 3 references to each
    // other when it was made is unused at a count of 3, and in use at 4.
    bool IsUnused() const { return Asset.use_count() == 1 && Asset->CountReferences() <= InnerReferences; }
};

struct Store {
    /// By path. An asset written in place is filed under its type and text, one made at run time under a number.
    std::map<std::string, Entry> Entries;
    std::map<std::string, Importer> Importers;
    TemplateReader ReadTemplate;
    // The keys whose assets are being made right now, outermost load included.
    std::set<std::string> Loading;
    // Only counts up, so that a number is not given out again after its asset is unloaded.
    long Adopted = 0;
};

// "Sounds/Mixer/Main" gives "Main". Without a slash, rfind gives npos, which wraps to 0 when 1 is
// added, so the whole path is the name.
std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// A JSON file wins over an importer's file of the same path. Importers are tried in the order of
// their extensions, since the map is sorted.
std::shared_ptr<Object> ReadAsset(const std::string& path) {
    const Store& store = Global<Store>();
    if (AssetFiles::Exists(path + std::string(kJsonExtension))) {
        const Json json = AssetFiles::ReadJson(path);
        if (json.Find("type"))
            return ReadObject(json, {typeid(Object), &Is<Object>}, Context(), FileName(path));
        return store.ReadTemplate(json);
    }
    for (const auto& [extension, import] : store.Importers) {
        if (AssetFiles::Exists(path + extension))
            return import(path + extension);
    }
    std::vector<std::string> others;
    for (const auto& importer : store.Importers)
        others.push_back(importer.first);
    throw AssetError(fmt::format("There is no asset {}: the asset folder has no {}{} (nor {})", path, path,
                                 kJsonExtension, fmt::join(others, ", ")));
}

Object& FindOrMake(const std::string& key, const std::function<std::shared_ptr<Object>()>& make) {
    Store& store = Global<Store>();
    if (const auto found = store.Entries.find(key); found != store.Entries.end())
        return *found->second.Asset;

    // The key goes in before make runs, so a read that leads back to the same key stops here
    // instead of recursing without end.
    if (!store.Loading.insert(key).second)
        throw AssetError(key + " refers to itself");
    std::shared_ptr<Object> asset;
    try {
        asset = make();
    } catch (...) {
        // Without this, a second try after a failed load would report a cycle instead of the real
        // error.
        store.Loading.erase(key);
        throw;
    }
    store.Loading.erase(key);
    // Counted before any caller gets a Ref, so that the number covers only what the asset holds to
    // itself.
    store.Entries[key] = {asset, asset->CountReferences()};
    return *asset;
}

Object& LoadWhole(const std::string& path) {
    return FindOrMake(path, [&] {
        auto asset = ReadAsset(path);
        asset->SetName(FileName(path));
        return asset;
    });
}

/// True if there was any. The assets leave the store first, so that a destructor may use it.
bool UnloadWhere(const std::function<bool(const Entry&)>& shouldUnload) {
    // Holds on to the assets until the function ends, so that all of them are marked before the
    // first is freed.
    std::vector<std::shared_ptr<Object>> unloaded;
    std::erase_if(Global<Store>().Entries, [&](const auto& pair) {
        if (!shouldUnload(pair.second))
            return false;
        unloaded.push_back(pair.second.Asset);
        return true;
    });
    for (const auto& asset : unloaded)
        asset->MarkDestroyed();
    return !unloaded.empty();
}

} // namespace

void AddImporter(std::string extension, Importer importer) {
    Global<Store>().Importers[std::move(extension)] = std::move(importer);
}

void SetTemplateReader(TemplateReader reader) {
    Global<Store>().ReadTemplate = std::move(reader);
}

bool Exists(const std::string& path) {
    const auto hasFile = [&](const auto& importer) { return AssetFiles::Exists(path + importer.first); };
    return AssetFiles::Exists(path + std::string(kJsonExtension)) ||
           std::ranges::any_of(Global<Store>().Importers, hasFile);
}

// The set sorts the paths and merges files that differ only in extension: "A.json" and "A.ogg" are
// both "A".
std::vector<std::string> List(const std::string& prefix) {
    std::set<std::string> paths;
    for (const std::filesystem::path file : AssetFiles::List(prefix)) {
        if (file.extension() == kJsonExtension || Global<Store>().Importers.contains(file.extension()))
            paths.insert(file.parent_path() / file.stem());
    }
    return {paths.begin(), paths.end()};
}

// The whole asset is stored before its type is checked, so it stays loaded even when this throws.
Ref<Object> Load(const std::string& path, const ReferenceType& type) {
    Object* asset = LoadWhole(path).Select(type.Accepts);
    if (!asset)
        throw AssetError(fmt::format("The asset {} is no {}", path, TypeName(type.Type)));
    return asset;
}

Ref<Object> TryLoad(const std::string& path, ObjectFilter accepts) {
    return Exists(path) ? LoadWhole(path).Select(accepts) : nullptr;
}

// InnerReferences stays 0 here, so a single counted reference keeps the asset from UnloadUnused.
Ref<Object> Adopt(std::shared_ptr<Object> asset) {
    Store& store = Global<Store>();
    Entry& entry = store.Entries[fmt::format("#{}", ++store.Adopted)];
    entry.Asset = std::move(asset);
    return entry.Asset;
}

Ref<Object> Clone(const Object& original) {
    return Adopt(CloneObject(original));
}

// Compares addresses with the stored assets, so a Ref to a mere component of a template unloads
// nothing.
void Unload(const Ref<Object>& asset) {
    UnloadWhere([target = asset.Get()](const Entry& entry) { return entry.Asset.get() == target; });
}

void UnloadUnused() {
    // Each round can leave unused what the last one's assets referred to.
    while (UnloadWhere(&Entry::IsUnused)) {
    }
}

void UnloadAll() {
    UnloadWhere([](const Entry&) { return true; });
}

Object& Resolve(const Json& json, const ReferenceType& type) {
    // The text is part of the key, so equal JSON asked for as the same type gives one shared
    // asset.
    if (json.IsObject())
        return FindOrMake(type.Type.name() + json.Dump(), [&] { return ReadObject(json, type, Context()); });

    Ref<Object> asset;
    CheckAt(json, [&] { asset = Load(ReadPath(json), type); });
    // The store still owns the asset, so the result outlives the local Ref.
    return *asset;
}

std::string ReadPath(const Json& json) {
    if (!json.IsString() || !json.AsString().starts_with('@'))
        json.Fail("expected an asset, written as \"@Path\"");
    std::string path = json.AsString().substr(1);
    if (!Exists(path))
        json.Fail("there is no asset " + path);
    return path;
}

ReadContext Context() {
    return {.IsStrict = true, .Resolve = &Resolve};
}

} // namespace Engine::Assets
