#pragma once

#include "engine/serialization/codecs.h"

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// One file for each ID, in the folder "LocalStorage" of the data folder. A refusal by the system is thrown.
namespace Quenwick::User::LocalStorage {

std::filesystem::path GetFilePathFromId(const std::string& id);
bool Exists(const std::string& id);
void Clear(const std::string& id);

/// Nothing if the file is missing.
std::optional<std::string> Load(const std::string& id);
/// Replaces the file in one step.
void Save(const std::string& id, std::string_view text);

/// A record or a plain value. A text is the file's text as it was stored; anything else is read from the file's JSON,
/// and is nothing if the file is empty. Nothing if the file is missing; throws if it is malformed.
template <class T>
std::optional<T> Load(const std::string& id) {
    std::optional<std::string> text = Load(id);
    if constexpr (std::same_as<T, std::string>) {
        return text;
    } else {
        if (!text || text->empty())
            return std::nullopt;
        T value{};
        Engine::FromJson(*text, value);
        return value;
    }
}

/// A text is stored as it stands, by the overload above; anything else as JSON.
template <class T>
    requires(!std::convertible_to<T, std::string_view>)
void Save(const std::string& id, const T& value) {
    Save(id, Engine::ToJson(value));
}

} // namespace Quenwick::User::LocalStorage
