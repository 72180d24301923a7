/*
 * Builds, searches and takes down one level of the settings tree, and recurses through its
 * children for the levels below. `Initialize` stores the folder and context, lets the subclass
 * load its children, registers them by type and, if the subclass asks for it, indexes all
 * descendants by GUID. Children whose ID did not decode go into a second list, which takes part in
 * loading and unloading but not in lookups. The static functions do single steps of this work on
 * lists and keys that the caller passes in.
 */
#include "framework/settings/settings_collection.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/serialization/codecs.h"
#include "engine/serialization/type_registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>

using namespace Engine;

namespace Quenwick::Settings {
namespace {

Guid GuidOf(const Ref<ISettingObject>& setting) {
    return setting->GetGuid();
}

Ref<ISettingObject> CreateEmpty(const SettingType& type) {
    // An unregistered type throws before anything is handed to the asset store.
    std::shared_ptr<Object> setting = TypeRegistry::Create(type.Type);
    if (!setting)
        throw std::invalid_argument(FullTypeName(type.Type) + " is not a registered type");
    return Assets::Adopt(std::move(setting)).As<ISettingObject>();
}

/// Returns the file name under which the entry is loaded in that group.
std::string EnterKey(const std::string& name, std::uint32_t group, std::vector<SettingKey>& keys) {
    // A name that is not listed yet is entered without groups and gives the plain name, whatever
    // the group. Once "Audio" is listed, a call with group 2 adds 2 to its G and gives "Audio-2".
    const auto key = std::ranges::find(keys, name, &SettingKey::N);
    if (key == keys.end())
        return keys.emplace_back(BaseSettingsCollection::CreateSettingKey(name)).N;
    if (group != 0 && std::ranges::count(key->G, group) == 0)
        key->G.push_back(group);
    return key->LoaderName(group);
}

} // namespace

void BaseSettingsCollection::Initialize(const std::string& parentName, const SettingContext& settingContext) {
    m_Path = parentName;
    m_SettingContext = settingContext;
    m_Children.clear();
    m_ChildrenWithoutGuid.clear();
    m_ChildErrors.clear();
    // The path and context must be set by now, because the loading functions read both. Each child
    // is initialised inside this call, so deeper collections have registered their settings before
    // this one registers its own.
    OnInitialize();
    CreateLocator(m_Children, settingContext);
    CreateSubChildCollection();
}

void BaseSettingsCollection::OnLoaded() {
    for (const SettingList* children : {&m_Children, &m_ChildrenWithoutGuid}) {
        for (const auto& child : *children)
            child->OnLoaded();
    }
}

void BaseSettingsCollection::DeInitialize() {
    // The index refers to descendants that are unloaded below, so it goes first.
    m_SubChildren.reset();
    for (SettingList* children : {&m_Children, &m_ChildrenWithoutGuid}) {
        // Every child in the list is deinitialised before the first is unloaded, so a child can
        // still reach its siblings in that list while it shuts down. A child collection unloads
        // its own children in this step, which takes the tree down from the bottom.
        for (const auto& child : *children)
            child->DeInitialize();
        for (const auto& child : *children)
            Assets::Unload(child.As<Object>());
        children->clear();
    }
    m_ChildErrors.clear();
    m_SettingContext = {};
}

void BaseSettingsCollection::Fields(FieldList& fields) {
    SettingObject::Fields(fields);
    fields.Add("K", m_Keys);
}

Ref<ISettingObject> BaseSettingsCollection::GetChild(const Guid& wantedName) const {
    Ref<ISettingObject> child = FindChild(wantedName);
    if (!child)
        LogError("Missing settings child: id:{} in {}", wantedName.ToString(), TypeName(typeid(*this)));
    return child;
}

Ref<ISettingObject> BaseSettingsCollection::GetSubChild(const Guid& guid) const {
    // With an index a miss is final. Without one, the direct children are tried first, then each
    // child collection in list order, and the first hit is kept.
    if (m_SubChildren) {
        const auto found = m_SubChildren->find(guid);
        return found == m_SubChildren->end() ? nullptr : found->second;
    }
    Ref<ISettingObject> found = FindChild(guid);
    for (const auto& child : m_Children) {
        if (const auto collection = child.As<ISubChildCollection>(); collection && !found)
            found = collection->GetSubChild(guid);
    }
    return found;
}

std::vector<std::string> BaseSettingsCollection::GetChildErrors(bool nested) const {
    std::vector<std::string> errors = m_ChildErrors;
    for (const auto& child : m_Children) {
        if (const auto below = child.As<BaseSettingsCollection>(); below && nested)
            std::ranges::copy(below->GetChildErrors(nested), std::back_inserter(errors));
    }
    return errors;
}

std::vector<Guid> BaseSettingsCollection::GetChildKeys() const {
    std::vector<Guid> keys(m_Children.size());
    std::ranges::transform(m_Children, keys.begin(), GuidOf);
    return keys;
}

void BaseSettingsCollection::SetSettings(const SettingList& settingObjects) {
    // Changes only the child list; initialising, registering and indexing are left to
    // `Initialize`.
    for (const auto& setting : settingObjects)
        AddSettingObject(setting, m_Children);
}

void BaseSettingsCollection::RegisterSubChild(SettingIndex& subChildren) const {
    for (const auto& child : m_Children) {
        // A child whose ID did not decode has no GUID: nothing looks it up, and it shares an ID with no other.
        if (const Guid guid = child->GetGuid(); !guid.IsEmpty()) {
            // Siblings cannot clash here, since `AddSettingObject` keeps one child per GUID. A
            // clash is therefore between settings at different places in the tree. `emplace` keeps
            // the earlier entry, so the message can name both.
            if (const auto [earlier, isNew] = subChildren.emplace(guid, child); !isNew)
                throw AssetError(
                    fmt::format("{}/{} has the same ID as {}", m_Path, child->GetName(), earlier->second->GetName()));
        }
        if (const auto collection = child.As<ISubChildCollection>())
            collection->RegisterSubChild(subChildren);
    }
}

void BaseSettingsCollection::ValidateData() {
    // The collection's own check runs before those below it. Children that are not collections are
    // not visited.
    OnValidateData();
    for (const auto& child : m_Children) {
        if (const auto collection = child.As<ISettingsCollection>())
            collection->ValidateData();
    }
}

std::vector<std::string> BaseSettingsCollection::CreateLoaderNames(const std::vector<SettingKey>& keys,
                                                                   std::uint32_t groupId) {
    std::vector<std::string> names;
    for (const SettingKey& key : keys)
        names.push_back(key.LoaderName(groupId));
    return names;
}

Ref<ISettingObject> BaseSettingsCollection::LoadSetting(const std::string& fileName, const std::string& path,
                                                        const SettingType& type) {
    return Assets::TryLoad(path + "/" + fileName, type.Accepts).As<ISettingObject>();
}

void BaseSettingsCollection::InitSettingsChild(ISettingObject& setting, const std::string& path,
                                               const SettingContext& settingContext) {
    // With the path "Settings" and a child named "Audio", the child looks for its own children in
    // "Settings/Audio".
    setting.Initialize(path + "/" + setting.GetName(), settingContext);
}

void BaseSettingsCollection::AddSettingObject(const Ref<ISettingObject>& newSettingObject, SettingList& children) {
    // Two settings without a GUID are not the same one.
    const Guid guid = newSettingObject->GetGuid();
    // A replacement takes over the position of the earlier child: adding a new A to the list A, B
    // gives the new A, then B.
    const auto earlier = guid.IsEmpty() ? children.end() : std::ranges::find(children, guid, GuidOf);
    if (earlier == children.end())
        children.push_back(newSettingObject);
    else
        *earlier = newSettingObject;
}

void BaseSettingsCollection::CreateLocator(const SettingList& children, const SettingContext& settingContext) {
    for (const auto& child : children)
        RegisterSettingObject(child, settingContext);
}

void BaseSettingsCollection::RegisterSettingObject(const Ref<ISettingObject>& settingsObject,
                                                   const SettingContext& settingContext) {
    // The cast only tests for the marker; what is registered is the object itself. The context
    // needs a locator as soon as one child carries the marker.
    if (settingsObject.As<ILocatorSettings>())
        settingContext.Locator->Register(settingsObject.As<Object>());
}

Ref<ISettingObject> BaseSettingsCollection::CreateSettingObject(const std::string& wantedName, const Guid& guid,
                                                                const Ref<Object>& settingSubAsset,
                                                                const SettingType& type, std::uint32_t settingGroup,
                                                                const std::string& path,
                                                                std::vector<SettingKey>& keys) {
    // The key is entered even if `settingSubAsset` is given and nothing has to be loaded.
    const std::string name = EnterKey(wantedName, settingGroup, keys);
    Ref<ISettingObject> setting =
        settingSubAsset ? settingSubAsset.As<ISettingObject>() : LoadSetting(name, path, type);
    // Also reached when `settingSubAsset` is no setting. The new asset is named after the file
    // name from `EnterKey`, so it carries the group suffix if there is one.
    if (!setting) {
        setting = CreateEmpty(type);
        setting->SetGuid(guid);
        setting->SetName(name);
    }
    return setting;
}

Ref<ISettingObject> BaseSettingsCollection::CreateCloneSetting(const std::string& settingName, const SettingType& type,
                                                               const std::string& path) {
    const Ref<Object> original = LoadSetting(settingName, path, type).As<Object>();
    // No GUID or name is set here on an empty asset; that is left to the caller.
    return original ? Assets::Clone(*original).As<ISettingObject>() : CreateEmpty(type);
}

void BaseSettingsCollection::CreateSettingsCollection(const SettingType& type) {
    m_CanAddChild = true;
    for (const std::string& name : CreateLoaderNames(m_Keys, m_SettingContext.GroupId)) {
        Ref<ISettingObject> child;
        // Only the load is guarded, so one unreadable file does not stop the others. An exception
        // from initialising a child still leaves this function.
        try {
            child = LoadSetting(name, m_Path, type);
        } catch (const std::exception& error) {
            // A child that cannot be read is missing, for a reason that what needs it is told.
            LogError("{}", m_ChildErrors.emplace_back(error.what()));
        }
        // A child without a GUID is initialised too, so a collection among them still loads its
        // own children. After a failed load `child` is false and ends in the last branch, which
        // logs the name and type in addition to the reason.
        if (child && child->GetGuid().IsEmpty()) {
            const auto setting = child.As<SettingObject>();
            m_ChildErrors.push_back(setting ? setting->GetIdError() : child->GetName());
            m_ChildrenWithoutGuid.push_back(child);
            InitSettingsChild(*child, m_Path, m_SettingContext);
        } else if (child) {
            AddChild(child);
        } else
            LogError("Settings file {} Type {} is missing in collection {} !", name, FullTypeName(type.Type), m_Path);
    }
}

void BaseSettingsCollection::CreateSubChildCollection() {
    // Runs after `OnInitialize`, when the subtree is complete. A duplicate GUID throws out of
    // `Initialize`.
    if (RegisterSubChildren())
        RegisterSubChild(m_SubChildren.emplace());
}

Ref<ISettingObject> BaseSettingsCollection::ConstructSettings(const std::string& settingName, const SettingType& type) {
    // The name is used as it stands, without a group variant, and need not be listed in "K".
    auto child = Assets::Load(m_Path + "/" + settingName, type).As<ISettingObject>();
    AddChild(child);
    return child;
}

Ref<ISettingObject> BaseSettingsCollection::FindChild(const Guid& guid) const {
    const auto found = std::ranges::find(m_Children, guid, GuidOf);
    return found == m_Children.end() ? nullptr : *found;
}

void BaseSettingsCollection::AddChild(const Ref<ISettingObject>& child) {
    // The child is listed before it is initialised, so `DeInitialize` also reaches a child whose
    // own initialisation threw.
    AddSettingObject(child, m_Children);
    InitSettingsChild(*child, m_Path, m_SettingContext);
}

} // namespace Quenwick::Settings
