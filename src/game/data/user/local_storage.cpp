/*
 * Turns an ID into a path and hands the work to the file system; nothing is cached, so each call
 * looks at the disk again.
 */
#include "game/data/user/local_storage.h"

#include "engine/platform/data_folder.h"
#include "engine/runtime/file.h"

using namespace Engine;

namespace Quenwick::User::LocalStorage {

std::filesystem::path GetFilePathFromId(const std::string& id) {
    return DataFolder::Path() / "LocalStorage" / (id + ".dat");
}

bool Exists(const std::string& id) {
    return std::filesystem::exists(GetFilePathFromId(id));
}

void Clear(const std::string& id) {
    // An ID without a file is no error: remove then returns false and does not throw.
    std::filesystem::remove(GetFilePathFromId(id));
}

std::optional<std::string> Load(const std::string& id) {
    return File::Read(GetFilePathFromId(id));
}

void Save(const std::string& id, std::string_view text) {
    File::Replace(GetFilePathFromId(id), text);
}

} // namespace Quenwick::User::LocalStorage
