#pragma once

#include "engine/core/type_name.h"
#include "framework/settings/base_settings_manager.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenwick::Settings {

/// The untyped part of a settings ID. An ID is a value; it finds its setting when first asked and remembers it for as
/// long as that stays loaded.
///
/// It is stored as {"I": short GUID}, with an empty text if it was never set. An asset may give the short GUID alone.
class SettingsIDBase {
public:
    virtual ~SettingsIDBase() = default;

    /// The empty GUID refers to nothing.
    Engine::Guid GetID() const { return m_Guid.value_or(Engine::Guid()); }
    void SetGuid(const Engine::Guid& id);
    /// Whether it names a setting that exists. A missing one is logged.
    bool IsValid() const { return static_cast<bool>(Resolve()); }

    /// The setting's name, or else the name of its class.
    std::string ToString() const;
    /// The ID as the asset that gave it wrote it ("Level-Opening-01-----A"), or else as an author would write it.
    std::string Text() const;
    /// Where the asset that gave it wrote it, as the head of a message ("Settings/Levels.json:9: "); empty for an ID
    /// that no asset gave.
    const std::string& Location() const { return m_Location; }
    std::size_t GetHashCode() const { return GetID().GetHashCode(); }

    void Read(const Engine::Json& json, const Engine::ReadContext& context);
    Engine::Json Write() const;

protected:
    SettingsIDBase() = default;
    explicit SettingsIDBase(const Engine::Guid& id) : m_Guid(id) {}
    SettingsIDBase(const SettingsIDBase&) = default;
    SettingsIDBase& operator=(const SettingsIDBase&) = default;

    virtual Engine::Ref<ISettingsCollection> GetCollection() const = 0;
    /// Whether the setting may lie anywhere below the collection, rather than among its children.
    virtual bool UseNestedCollections() const { return false; }
    /// Fields that a subclass stores after "I".
    virtual void ExtraFields(Engine::FieldList&) {}

    const Engine::Ref<ISettingObject>& Resolve() const;
    /// `Resolve` for a caller that cannot go on without the setting: a missing one throws an AssetError that says
    /// what is missing and why, after the log of `Resolve`.
    const Engine::Ref<ISettingObject>& ResolveRequired() const;

private:
    virtual SettingType GetSettingType() const = 0;
    Engine::FieldList StoredFields(std::string& text);

    std::optional<Engine::Guid> m_Guid;
    /// Where an asset gave it, and how it wrote it; empty for an ID that no asset gave.
    std::string m_Location;
    std::string m_Written;
    mutable Engine::Ref<ISettingObject> m_CachedSetting;
};

template <class TSetting>
class SettingsID : public SettingsIDBase {
public:
    SettingsID() = default;
    explicit SettingsID(const Engine::Guid& id) : SettingsIDBase(id) {}

    /// False for an empty ID, and for a missing setting, which is logged at every call. For content that the game
    /// can do without, which it leaves out when this is false.
    Engine::Ref<TSetting> GetSettings() const { return Resolve().template As<TSetting>(); }
    /// For content that the game cannot do without: throws an AssetError for an empty ID and for a missing setting,
    /// which names the files of the collection that could not be read and the settings whose ID is broken, with
    /// file and line. On the main road that ends the launch.
    Engine::Ref<TSetting> Require() const { return ResolveRequired().template As<TSetting>(); }

    bool operator==(const SettingsID& other) const { return GetID() == other.GetID(); }

private:
    SettingType GetSettingType() const final { return TypeOfSetting<TSetting>(); }
};

enum class Lookup { Children, Descendants };

/// The usual ID, whose collection is found by type:
///
///     struct LevelSettingsID : SettingsIDOf<LevelSettings, LevelSettingsCollection> {
///         using SettingsIDOf::SettingsIDOf;
///     };
template <class TSetting, class TCollection, Lookup Where = Lookup::Children>
class SettingsIDOf : public SettingsID<TSetting> {
public:
    using SettingsID<TSetting>::SettingsID;

protected:
    Engine::Ref<ISettingsCollection> GetCollection() const override { return BaseSettingsManager::Get<TCollection>(); }
    bool UseNestedCollections() const override { return Where == Lookup::Descendants; }
};

/// Logs that `owner` leaves out `what` (such as "the enemy"), whose setting is missing, or else for `why`.
void LogLeftOut(std::string_view owner, std::string_view what, const SettingsIDBase& id,
                std::string_view why = "which is missing");

/// For a list from which the game can lose an element, such as a weighted choice or a set: leaves out, and logs, each
/// element whose setting is missing, or fails `isThere`, which the log gives as `unfit`. The settings that hold such a
/// list call this once the tree is loaded.
template <class Element, std::derived_from<SettingsIDBase> ID, class Predicate = bool (SettingsIDBase::*)() const>
void LeaveOutMissing(std::vector<Element>& list, ID Element::* id, const ISettingObject& owner, std::string_view what,
                     Predicate isThere = &SettingsIDBase::IsValid, std::string_view unfit = "which is missing") {
    std::erase_if(list, [&](const Element& element) {
        const bool isMissing = !std::invoke(isThere, element.*id);
        if (isMissing)
            LogLeftOut(owner.GetName(), what, element.*id, (element.*id).IsValid() ? unfit : "which is missing");
        return isMissing;
    });
}

} // namespace Quenwick::Settings

template <std::derived_from<Quenwick::Settings::SettingsIDBase> T>
struct Engine::Codec<T> {
    static void Read(T& id, const Json& json, const ReadContext& context) { id.Read(json, context); }
    static Json Write(const T& id) { return id.Write(); }
};

template <std::derived_from<Quenwick::Settings::SettingsIDBase> T>
struct std::hash<T> {
    std::size_t operator()(const T& id) const { return id.GetHashCode(); }
};
