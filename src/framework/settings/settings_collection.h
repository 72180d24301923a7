#pragma once

#include "framework/settings/collection_interfaces.h"
#include "framework/settings/setting_key.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quenwick::Settings {

/// A class of settings, as a loading filter.
using SettingType = Engine::ReferenceType;

template <class T>
SettingType TypeOfSetting() {
    return {typeid(T), &Engine::Is<T>};
}

/// A settings asset with children, which lie in the folder of its own name. The asset store owns them all.
///
/// `Initialize` loads the subtree depth first and registers the children that are `ILocatorSettings`; `OnLoaded`
/// follows once the whole tree stands; `DeInitialize` unloads the children.
class BaseSettingsCollection : public SettingObject,
                               public ISettingsCollection,
                               public ISettingsDataProvider,
                               public ISubChildCollection {
public:
    void Initialize(const std::string& parentName, const SettingContext& settingContext) override;
    void OnLoaded() override;
    void DeInitialize() override;
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<ISettingObject> GetChild(const Engine::Guid& wantedName) const override;
    Engine::Ref<ISettingObject> GetSubChild(const Engine::Guid& guid) const override;
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    std::vector<Engine::Guid> GetChildKeys() const;
    const Engine::Ref<ISettingObject>& operator[](int index) const { return m_Children.at(index); }

    /// Listed children whose ID did not decode. They are loaded and kept, but no GUID names them, so they are no
    /// children: nothing finds, counts or lists them.
    const SettingList& GetChildrenWithoutGuid() const { return m_ChildrenWithoutGuid; }
    /// Why listed files are no children, with the file and line: an ID that did not decode, or a file that could not
    /// be read. With `nested`, also those of the collections below.
    std::vector<std::string> GetChildErrors(bool nested) const;
    /// The folder of the files that "K" lists.
    const std::string& GetChildFolder() const { return m_Path; }

    const SettingList& GetSettings() const override { return m_Children; }
    void SetSettings(const SettingList& settingObjects) override;
    void RegisterSubChild(SettingIndex& subChildren) const override;
    void ValidateData() override;
    bool CanAddChild() const override { return m_CanAddChild; }

    /// The file name of each key in that group.
    static std::vector<std::string> CreateLoaderNames(const std::vector<SettingKey>& keys, std::uint32_t groupId);
    /// False when the asset is missing or of another type.
    static Engine::Ref<ISettingObject> LoadSetting(const std::string& fileName, const std::string& path,
                                                   const SettingType& type = TypeOfSetting<ISettingObject>());
    static void InitSettingsChild(ISettingObject& setting, const std::string& path,
                                  const SettingContext& settingContext);

    // The steps of building a collection, open to authoring tools.

    static SettingKey CreateSettingKey(std::string settingName) { return {std::move(settingName), {}}; }
    static void AddSettingObject(const Engine::Ref<ISettingObject>& newSettingObject, SettingList& children);
    static void CreateLocator(const SettingList& children, const SettingContext& settingContext);
    static void RegisterSettingObject(const Engine::Ref<ISettingObject>& settingsObject,
                                      const SettingContext& settingContext);
    /// Does nothing: the locator has no removal.
    static void UnRegisterSettingObject(const Engine::Ref<ISettingObject>&, const SettingContext&) {}
    /// Enters the name, or its variant for the group, in `keys`. Returns `settingSubAsset`, else the stored asset of
    /// that name, else a new one.
    static Engine::Ref<ISettingObject> CreateSettingObject(const std::string& wantedName, const Engine::Guid& guid,
                                                           const Engine::Ref<Engine::Object>& settingSubAsset,
                                                           const SettingType& type, std::uint32_t settingGroup,
                                                           const std::string& path, std::vector<SettingKey>& keys);
    /// A copy of the stored asset, or an empty asset of the type if there is none.
    static Engine::Ref<ISettingObject> CreateCloneSetting(const std::string& settingName, const SettingType& type,
                                                          const std::string& path);

protected:
    /// Loads the children, with `CreateSettingsCollection` or `ConstructSettings`.
    virtual void OnInitialize() = 0;
    /// Whether to index all descendants, which also proves their GUIDs unique. Without the index they are searched.
    virtual bool RegisterSubChildren() const { return false; }
    virtual void OnValidateData() {}
    virtual void OnAddSetting(const Engine::Ref<ISettingObject>&) {}
    virtual void OnRemoveSetting(const Engine::Ref<ISettingObject>&) {}

    /// Loads every child that "K" lists. One that is missing or cannot be read is logged and left out, and so is one
    /// whose ID did not decode, which is kept among the children without a GUID. What needs a child that is left out
    /// learns why from `GetChildErrors`.
    void CreateSettingsCollection(const SettingType& type);
    /// Loads and initialises one named child. Throws if it is missing.
    template <class T>
    Engine::Ref<T> ConstructSettings(const std::string& settingName) {
        return ConstructSettings(settingName, TypeOfSetting<T>()).template As<T>();
    }
    void CreateSubChildCollection();

private:
    Engine::Ref<ISettingObject> ConstructSettings(const std::string& settingName, const SettingType& type);
    Engine::Ref<ISettingObject> FindChild(const Engine::Guid& guid) const;
    void AddChild(const Engine::Ref<ISettingObject>& child);

    std::vector<SettingKey> m_Keys;
    SettingList m_Children;
    SettingList m_ChildrenWithoutGuid;
    std::vector<std::string> m_ChildErrors;
    std::optional<SettingIndex> m_SubChildren;
    bool m_CanAddChild = false;
    std::string m_Path;
    SettingContext m_SettingContext;
};

/// The children that the asset's "K" lists, all of one type.
template <class TSetting = void>
class SettingsCollection : public BaseSettingsCollection {
public:
    /// `GetChild`, typed.
    Engine::Ref<TSetting> GetChildSetting(const Engine::Guid& id) const { return GetChild(id).template As<TSetting>(); }

    std::vector<Engine::Ref<TSetting>> Children() const {
        std::vector<Engine::Ref<TSetting>> children;
        for (const auto& child : GetSettings())
            children.push_back(child.template As<TSetting>());
        return children;
    }

protected:
    void OnInitialize() override { CreateSettingsCollection(TypeOfSetting<TSetting>()); }
};

/// A fixed set of named children, which a subclass constructs in `OnInitialize`.
template <>
class SettingsCollection<void> : public BaseSettingsCollection {};

} // namespace Quenwick::Settings
