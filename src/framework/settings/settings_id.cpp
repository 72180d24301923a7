/*
 * Turns a stored GUID into a loaded setting on demand, and back into stored data. `Read` and
 * `SetGuid` replace the ID and drop the remembered setting; `Resolve` then looks the GUID up in
 * the collection that the subclass supplies and keeps a match. A caller that can do without the
 * setting gets a log entry and an empty reference, while `ResolveRequired` turns the same miss
 * into an exception. The text and location kept from a strict read feed `Text` and `Location`, not
 * the lookup or `Write`.
 */
#include "framework/settings/settings_id.h"

#include "engine/assets/asset_files.h"
#include "engine/core/log.h"
#include "engine/serialization/codecs.h"
#include "framework/settings/short_guid.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

using namespace Engine;

namespace Quenwick::Settings {

// The location and the written text describe the replaced ID, so keeping them would make messages
// point to the wrong place. The cached setting must go too, because `Resolve` returns it without
// comparing GUIDs.
void SettingsIDBase::SetGuid(const Guid& id) {
    m_Guid = id;
    m_Location.clear();
    m_Written.clear();
    m_CachedSetting = nullptr;
}

std::string SettingsIDBase::ToString() const {
    const Ref<ISettingObject>& setting = Resolve();
    return setting ? setting->GetName() : TypeName(GetSettingType().Type);
}

std::string SettingsIDBase::Text() const {
    if (!m_Written.empty())
        return m_Written;
    return m_Guid ? ShortGuid::Encode(*m_Guid) : std::string();
}

void SettingsIDBase::Read(const Json& json, const ReadContext& context) {
    std::string text;
    // A bare short GUID bypasses `StoredFields`, so a subclass's extra fields are not read from
    // it.
    if (context.IsStrict && json.IsString()) {
        text = json.AsString();
    } else {
        // An ID is one value: saved data that does not hold all of it does not hold it.
        ReadContext whole = context;
        whole.Unreadable = nullptr;
        StoredFields(text).Read(json, whole);
    }

    m_CachedSetting = nullptr;
    // Cleared before decoding, so that a text which `Decode` rejects leaves the ID unset instead
    // of holding the previous GUID.
    m_Guid.reset();
    m_Location = context.IsStrict ? json.Location() : std::string();
    m_Written = context.IsStrict ? text : std::string();
    if (!text.empty())
        CheckAt(json, [&] { m_Guid = ShortGuid::Decode(text); });
}

Json SettingsIDBase::Write() const {
    std::string text = m_Guid ? ShortGuid::Encode(*m_Guid) : "";
    // The list is only read through.
    return const_cast<SettingsIDBase*>(this)->StoredFields(text).Write();
}

// Only a hit is remembered. A miss searches and logs again at the next call, so a setting that is
// loaded later can still be found. An empty GUID gives an empty reference without a log.
const Ref<ISettingObject>& SettingsIDBase::Resolve() const {
    const Guid guid = GetID();
    if (m_CachedSetting || guid.IsEmpty())
        return m_CachedSetting;

    const Ref<ISettingsCollection> collection = GetCollection();
    Ref<ISettingObject> found;
    if (collection)
        found = UseNestedCollections() ? collection.As<ISubChildCollection>()->GetSubChild(guid)
                                       : collection->GetChild(guid);

    // A setting of the wrong type counts as missing, so the cache holds only what the ID's type
    // accepts.
    if (found && GetSettingType().Accepts(*found.GetObject()))
        m_CachedSetting = found;
    else
        LogError("Missing SettingsID {} in Collection {}", guid.ToString(),
                 collection ? collection.GetObject()->Name() : "(not loaded)");
    return m_CachedSetting;
}

const Ref<ISettingObject>& SettingsIDBase::ResolveRequired() const {
    const std::string kind = TypeName(GetSettingType().Type);
    // `Resolve` says nothing about an empty ID, so that case gets its own message here.
    if (GetID().IsEmpty())
        throw AssetError(fmt::format("{}The game needs a setting of the kind {}, and none is named", Location(), kind));
    if (const Ref<ISettingObject>& setting = Resolve())
        return setting;

    const Ref<ISettingsCollection> collection = GetCollection();
    const std::string missing = fmt::format("{}The game needs the {} {} of {}, which is missing", Location(), kind,
                                            Text(), collection ? collection.GetObject()->Name() : "(not loaded)");
    // The setting meant is most likely in a listed file that could not be read, or one whose ID is broken.
    const auto below = collection.As<BaseSettingsCollection>();
    // Asks for errors at the same depth that `Resolve` searched.
    const std::vector<std::string> errors =
        below ? below->GetChildErrors(UseNestedCollections()) : std::vector<std::string>();
    if (!errors.empty())
        throw AssetError(fmt::format("{}: {}", missing, fmt::join(errors, "; ")));
    if (below)
        throw AssetError(
            fmt::format("{}: none of the files in {} that its \"K\" lists holds it", missing, below->GetChildFolder()));
    throw AssetError(missing);
}

void LogLeftOut(std::string_view owner, std::string_view what, const SettingsIDBase& id, std::string_view why) {
    LogError("{}{} leaves out {} {}, {}", id.Location(), owner, what, id.Text(), why);
}

// The list refers to `text` instead of copying it, which is how `Read` gets its result; `text`
// must outlive the list.
FieldList SettingsIDBase::StoredFields(std::string& text) {
    FieldList fields;
    fields.Add("I", text);
    ExtraFields(fields);
    return fields;
}

} // namespace Quenwick::Settings
