#pragma once

#include "framework/settings/setting_object.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Quenwick::Settings {

/// Settings in the order in which each GUID was first added; no GUID occurs twice.
using SettingList = std::vector<Engine::Ref<ISettingObject>>;
using SettingIndex = std::unordered_map<Engine::Guid, Engine::Ref<ISettingObject>>;

class ISettingsCollection : public ILocatorSettings {
public:
    /// A miss is logged and gives a false reference.
    virtual Engine::Ref<ISettingObject> GetChild(const Engine::Guid& wantedName) const = 0;
    virtual void ValidateData() = 0;
    virtual bool CanAddChild() const = 0;
};

class ISubChildCollection {
public:
    virtual ~ISubChildCollection() = default;

    /// Any descendant. A miss gives a false reference and is not logged.
    virtual Engine::Ref<ISettingObject> GetSubChild(const Engine::Guid& guid) const = 0;
    /// Adds every descendant that has a GUID. Throws for a GUID that the index already has.
    virtual void RegisterSubChild(SettingIndex& subChildren) const = 0;
};

class ISettingsDataProvider {
public:
    virtual ~ISettingsDataProvider() = default;

    virtual const SettingList& GetSettings() const = 0;
    /// Adds each, or puts it in the place of the child with the same GUID.
    virtual void SetSettings(const SettingList& settingObjects) = 0;
};

/// For authoring tools. It is mixed into a class that is a collection already.
class ISettingsCollectionEditor {
public:
    virtual ~ISettingsCollectionEditor() = default;

    virtual void RebuildSubChildCollection() = 0;
};

class IEnumSettingsCollection {
public:
    virtual ~IEnumSettingsCollection() = default;

    virtual std::vector<std::string> GetNames() const = 0;
};

} // namespace Quenwick::Settings
