#pragma once

#include "engine/assets/asset_reference.h"

#include <memory>

namespace Utils {

/// An asset reference that hears of the loads made through AssetLoadExtensions.
class IAssetReference {
public:
    IAssetReference() = default;
    /// Loads watch one particular reference, so a copy takes nothing over.
    IAssetReference(const IAssetReference&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing.
    IAssetReference& operator=(const IAssetReference&) { return *this; }
    virtual ~IAssetReference() = default;

    virtual void StartLoading() = 0;
    /// `dataLoad` is false for a load that joined an earlier one.
    virtual void Loaded(bool dataLoad) = 0;

    /// Expires with this reference. Being a field, it can be gone before a load ends.
    std::weak_ptr<IAssetReference> Watch() const { return m_Self; }

private:
    std::shared_ptr<IAssetReference> m_Self{this, [](IAssetReference*) {}};
};

/// Counts its finished loads, and releases the asset once each has been matched by an `UnloadAsset`.
/// Copies that were made of a template stay valid after that.
class AssetReferenceAuto : public Engine::AssetReference, public IAssetReference {
public:
    using AssetReference::AssetReference;

    virtual void UnloadAsset();

private:
    void StartLoading() override {}
    void Loaded(bool dataLoad) override;

    int m_References = 0;
    bool m_Loaded = false;
};

} // namespace Utils
