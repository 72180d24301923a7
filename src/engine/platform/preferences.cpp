/*
 * Holds the preferences in memory and rewrites the whole JSON file when they change. The getters
 * and setters share one global `Store`, whose constructor reads the file, so the data folder must
 * be set before it is built. A change first marks the store as unwritten and then tries to write;
 * the mark goes only when a write succeeds, so a later one carries everything that was refused
 * before.
 */
#include "engine/platform/preferences.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/runtime/file.h"
#include "engine/serialization/json.h"

#include <map>
#include <system_error>
#include <utility>
#include <variant>

namespace Engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;

// Each value is stored with its type, as {"int": 3}, {"float": 3} or {"string": "3"}.
constexpr const char* kTypeNames[] = {"int", "float", "string"};

Value ReadEntry(const Json& entry) {
    if (const Json* number = entry.Find(kTypeNames[0])) {
        // Checked before the cast, which would silently change the number: 3000000000 does not fit
        // a 32-bit int.
        if (!std::in_range<int>(number->AsInteger()))
            number->Fail("the number is out of range");
        return static_cast<int>(number->AsInteger());
    }
    if (const Json* number = entry.Find(kTypeNames[1]))
        return number->AsFloat();
    return entry.At(kTypeNames[2]).AsString();
}

Json WriteEntry(const Value& value) {
    Json entry = Json::MakeObject();
    // The variant's index picks the name, so `kTypeNames` must keep the order of the alternatives
    // in `Value`: a float has index 1 and is stored under "float".
    entry.Set(kTypeNames[value.index()], std::visit([](const auto& held) { return Json(held); }, value));
    return entry;
}

class Store {
public:
    Store() : m_Path(FilePath()) {
        try {
            Read();
        } catch (const std::exception& error) {
            // Drops entries that were read before the failure too, so the store never starts half
            // filled.
            m_Values.clear();
            SetAside(error.what());
        }
    }

    const Value* Find(const std::string& key) const {
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? nullptr : &found->second;
    }

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        // `Find` gives null for a missing key, which `get_if` accepts. It returns null for that
        // and for a value of another type, so both end in the fallback.
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value) {
        const Value* previous = Find(key);
        // An equal value adds nothing to write, but `|=` keeps an older debt: if 3 was refused and
        // 3 is set again, the mark stays and the write is retried. Int 1 and float 1 count as
        // different. The comparison must precede the assignment, because `previous` points into
        // the map.
        m_Unwritten |= !previous || *previous != value;
        m_Values[key] = std::move(value);
        Write();
    }

    void Clear() {
        // Clearing an empty store costs no write, unless one is already owed.
        m_Unwritten |= !m_Values.empty();
        m_Values.clear();
        Write();
    }

    void Write() {
        try {
            WriteOwed();
        } catch (const std::system_error& error) {
            // The new values stay in memory and the mark stays set. Exceptions other than system
            // errors pass through to the caller.
            m_Refusals.Warn("refused writes of the preferences", "The preferences were not saved: {}", error.what());
        }
    }

    // Once writing is barred nothing counts as owed, so callers do not wait for a write that
    // cannot come.
    bool IsWriteOwed() const { return m_Unwritten && m_MayWrite; }

    void WriteOwed() {
        if (!IsWriteOwed())
            return;
        Json json = Json::MakeObject();
        for (const auto& [key, value] : m_Values)
            json.Add(key, WriteEntry(value));
        File::Replace(m_Path, json.Dump() + '\n');
        // Reached only if `Replace` did not throw; cleared any earlier, a refused change would be
        // forgotten.
        m_Unwritten = false;
        m_Refusals.Flush();
    }

private:
    /// Throws for a file that is not JSON. An entry that cannot be read is left out, and the file copied aside.
    void Read() {
        const std::optional<std::string> text = File::Read(m_Path);
        if (!text)
            return;
        const Json json = Json::Parse(*text, m_Path.string(), Json::RepeatedKeys::Keep);
        LimitedWarnings warnings;
        bool leftOut = false;
        std::map<std::string, int> repeats;
        // Counted in a pass of its own, so that every copy of a repeated key is left out, the
        // first included, rather than one of them winning by its position.
        for (const Json& entry : json.Members())
            ++repeats[entry.Key()];
        for (const Json& entry : json.Members()) {
            try {
                if (repeats[entry.Key()] > 1)
                    entry.Fail("the key is repeated");
                // The right side is evaluated first, so an entry that throws leaves no default
                // value behind for `HasKey` to find.
                m_Values[entry.Key()] = ReadEntry(entry);
            } catch (const JsonError& error) {
                leftOut = true;
                warnings.Warn("preferences are left out", "The preference \"{:.40}\" is left out: {:.200}", entry.Key(),
                              error.what());
            }
        }
        warnings.Flush();
        // Comes before any write, since the next one holds only the entries that were readable.
        if (leftOut)
            CopyAside();
    }

    void CopyAside() {
        try {
            LogError("Some preferences are unreadable, and the file was copied to {}",
                     File::CopyAside(m_Path).string());
        } catch (const std::system_error& error) {
            // Without a copy, the file is the only place where the entries left out still exist,
            // and a write would erase them.
            m_MayWrite = false;
            LogError("Some preferences are unreadable, and changes will not be saved: {}", error.what());
        }
    }

    void SetAside(std::string_view problem) {
        try {
            // The move happens while the arguments are evaluated, so this line is logged only if
            // it succeeded.
            LogError("The preferences are unreadable and were moved to {}: {}", File::SetAside(m_Path).string(),
                     problem);
        } catch (const std::system_error& error) {
            m_MayWrite = false;
            LogError("The preferences are unreadable, and changes will not be saved: {}; {}", problem, error.what());
        }
    }

    std::filesystem::path m_Path;
    std::map<std::string, Value> m_Values;
    bool m_Unwritten = false;
    bool m_MayWrite = true; ///< False while an unreadable file lies in the way.
    /// A full disk refuses every change.
    LimitedWarnings m_Refusals{/*perKind=*/5, LogLevel::Error};
};

} // namespace

std::filesystem::path FilePath() {
    return DataFolder::Path() / "preferences.json";
}

bool HasKey(const std::string& key) {
    return Global<Store>().Find(key) != nullptr;
}

int GetInt(const std::string& key, int fallback) {
    return Global<Store>().Get(key, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Global<Store>().Get(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Global<Store>().Get(key, fallback);
}

void SetInt(const std::string& key, int value) {
    Global<Store>().Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Global<Store>().Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Global<Store>().Set(key, value);
}

void DeleteAll() {
    Global<Store>().Clear();
}

void Save() {
    Global<Store>().Write();
}

bool IsWriteOwed() {
    return Global<Store>().IsWriteOwed();
}

void WriteOwed() {
    Global<Store>().WriteOwed();
}

} // namespace Engine::Preferences
