#pragma once

#include "engine/core/ref.h"
#include "engine/serialization/field_list.h"

#include <concepts>
#include <memory>
#include <string>

namespace Engine {

enum class LoadStatus { InProgress, Succeeded, Failed };

/// One asynchronous load. It ends in a later frame, and keeps its asset loaded for as long as it is held.
struct LoadHandle {
    LoadStatus Status = LoadStatus::InProgress;
    Ref<Object> Asset;
    /// Why a failed load failed, naming the file (and the place in it, if it is malformed).
    std::string Error;

    bool IsDone() const { return Status != LoadStatus::InProgress; }
};

/// Whether the game can go on without an asset, as without a sound.
enum class AssetNeed { Required, Optional };

/// A field that names an asset ("@Path") without loading it.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : m_Key(std::move(key)) {}
    explicit AssetReference(AssetNeed need) : m_Need(need) {}
    AssetReference(const AssetReference&) = default;
    AssetReference& operator=(const AssetReference&) = default;
    virtual ~AssetReference() = default;

    const std::string& Key() const { return m_Key; }
    /// Where the asset that names it did so, as the head of a message ("file:line: "key": "); empty if none did.
    const std::string& Place() const { return m_Place; }
    /// Whether there is an asset of that path.
    bool IsKeyValid() const;

    /// Starts a load and keeps its handle. Why a malformed asset failed is logged.
    std::shared_ptr<const LoadHandle> LoadAsync();
    /// The handle of the last load; null before the first and after a release.
    const std::shared_ptr<const LoadHandle>& Handle() const { return m_Handle; }
    Ref<Object> Asset() const { return m_Handle ? m_Handle->Asset : nullptr; }

    /// Lets go of the handle. The asset goes with the next Assets::UnloadUnused, if nothing else refers to it.
    void ReleaseAsset() { m_Handle.reset(); }

private:
    template <class>
    friend struct Codec;

    /// Fails for a path that has no asset. For an optional asset that is logged instead, and the key stays empty.
    void ReadKey(const Json& json);

    AssetNeed m_Need = AssetNeed::Required;
    std::string m_Key;
    std::string m_Place;
    std::shared_ptr<const LoadHandle> m_Handle;
};

template <std::derived_from<AssetReference> T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const ReadContext&) { value.ReadKey(json); }
    static void Copy(T& to, const T& from, const CopyMap&) {
        to.m_Key = from.m_Key;
        to.m_Place = from.m_Place;
    }
};

} // namespace Engine
