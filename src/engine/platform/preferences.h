#pragma once

#include <filesystem>
#include <string>

/// Small values kept by key in the data folder. A key holds one value; reading it as another type gives the fallback.
///
/// Every change is written at once. A write that fails is logged, and what it would have written is owed: made up for
/// by the next change, `Save` or `WriteOwed`.
/// A file that cannot be read is set aside and logged, and the preferences start empty. If it cannot be moved
/// either, it is left alone and nothing is written.
namespace Engine::Preferences {

/// The file in the data folder.
std::filesystem::path FilePath();

bool HasKey(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

void DeleteAll();

/// Writes whatever is not yet in the file. A refusal is logged.
void Save();

/// Whether a change is not yet in the file, because a write was refused.
bool IsWriteOwed();
/// Writes what is owed, if anything. A refusal is thrown, and it stays owed.
void WriteOwed();

} // namespace Engine::Preferences
