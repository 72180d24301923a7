#pragma once

#include "engine/assets/asset_files.h"
#include "engine/core/ref.h"
#include "engine/serialization/field_list.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The asset store. It owns every asset, loads each once, and names it after its file.
namespace Engine::Assets {

/// Makes an asset from a file, which it reads with AssetFiles::Read.
using Importer = std::function<std::shared_ptr<Object>(const std::string& file)>;
/// Makes the asset of a JSON file that has no "type".
using TemplateReader = std::function<std::shared_ptr<Object>(const Json&)>;

/// `extension` includes the dot.
void AddImporter(std::string extension, Importer importer);
void SetTemplateReader(TemplateReader reader);

bool Exists(const std::string& path);
/// The paths of all assets whose path starts with `prefix`, sorted.
std::vector<std::string> List(const std::string& prefix = {});

/// The asset at a path or, for a template, its root's component of the wanted type. Throws if there is none.
Ref<Object> Load(const std::string& path, const ReferenceType& type);
/// The same, but false if the asset is missing or of another type. A malformed asset still throws.
Ref<Object> TryLoad(const std::string& path, ObjectFilter accepts);

template <class T = Object>
Ref<T> Load(const std::string& path) {
    return Load(path, {typeid(T), &Is<T>}).template As<T>();
}

template <class T = Object>
Ref<T> TryLoad(const std::string& path) {
    return TryLoad(path, &Is<T>).template As<T>();
}

/// Takes over an asset made at run time.
Ref<Object> Adopt(std::shared_ptr<Object> asset);

template <class T, class... Arguments>
Ref<T> Create(Arguments&&... arguments) {
    return Adopt(std::make_shared<T>(std::forward<Arguments>(arguments)...)).template As<T>();
}

/// A new asset with the same stored fields.
Ref<Object> Clone(const Object& original);

/// Destroys the asset. Loading its path again reads the file again.
void Unload(const Ref<Object>& asset);
/// Destroys every asset that no Ref leads to. (A Ref to something that an asset merely owns does not count.)
void UnloadUnused();
void UnloadAll();

/// The asset that a reference field names: "@Path", or the asset's JSON in place.
Object& Resolve(const Json& json, const ReferenceType& type);
/// The path in a "@Path" text. Fails if there is no such asset.
std::string ReadPath(const Json& json);
/// Strict reading, with references to assets.
ReadContext Context();

} // namespace Engine::Assets
