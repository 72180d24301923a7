#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/runtime/guid.h"
#include "framework/core/dependencies/locator.h"
#include "framework/core/namespaces.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Quenwick::Settings {

/// What a collection hands down to its children while the tree is initialised.
struct SettingContext {
    Engine::Ref<Framework::Core::ILocator> Locator;
    /// The group whose variants are being loaded; 0 is the default group.
    std::uint32_t GroupId = 0;
};

class ISettingObject {
public:
    virtual ~ISettingObject() = default;

    virtual Engine::Guid GetGuid() const = 0;
    virtual const std::string& GetName() const = 0;
    virtual void SetName(std::string newName) = 0;
    virtual void SetGuid(const Engine::Guid& guid) = 0;
    /// Stores both without checking that they agree.
    virtual void SetGuid(const Engine::Guid& guid, std::string shortGuid) = 0;

    /// `parentName` is the folder of this asset's own children.
    virtual void Initialize(const std::string& parentName, const SettingContext& settingContext) = 0;
    /// The whole tree is initialised: other settings can be looked up.
    virtual void OnLoaded() = 0;
    virtual void DeInitialize() = 0;
};

/// Marks settings that `BaseSettingsManager::Get` finds by type.
class ILocatorSettings {
public:
    virtual ~ILocatorSettings() = default;
};

/// The base of every settings asset. Its "ID" field is the identity by which other assets and saved data name it.
class SettingObject : public Engine::Object, public ISettingObject {
public:
    Engine::Guid GetGuid() const final { return m_Guid; }
    const std::string& GetName() const final { return Name(); }
    void SetName(std::string newName) final { Object::SetName(std::move(newName)); }
    void SetGuid(const Engine::Guid& guid) final;
    void SetGuid(const Engine::Guid& guid, std::string shortGuid) final;

    void Initialize(const std::string&, const SettingContext&) override {}
    void OnLoaded() override {}
    void DeInitialize() override {}

    void Fields(Engine::FieldList& fields) override;
    /// Decodes the ID, so an override must call this. An ID that does not decode is logged, and leaves the GUID as it
    /// was (empty for a fresh asset): the asset stays usable, and what looks it up by its GUID is told it is missing.
    void OnAfterDeserialize() override;
    /// Why the ID did not decode, with the file and line where it was read; empty when it did.
    const std::string& GetIdError() const { return m_IdError; }
    /// The file that it was read from, as messages name it, or else its name.
    std::string FileName() const;

    /// The "ID" text, and where it was read.
    struct StoredId {
        std::string Text;
        std::string Place;
    };

private:
    StoredId m_ID;
    Engine::Guid m_Guid;
    std::string m_IdError;
};

} // namespace Quenwick::Settings
