#pragma once

#include "game/data/user/user_data_storage.h"

#include <optional>
#include <string>

namespace Quenwick::User {

/// The save file: one line "<key>;<version>@<JSON>" for each saved module.
///
/// A file that cannot be read in full never stops the game and is never lost. It is copied aside and logged; what
/// still reads is kept: a field that cannot be read keeps its default, an element of a list or map that cannot be read
/// is left out, and a line that cannot be read, or that a module of a newer version wrote, yields to the next line of
/// its module; with none, the module starts from its defaults. Of the lines of one key, the first that reads counts.
/// Where the file cannot be copied, it is left as it is and the launch saves nothing.
///
/// Once a failure has ended the launch, nothing more is stored: what the game goes on to do may stand on the failure.
/// What a save before it could not store is still owed, and is progress that the player made.
class UserDataLocalStorage final : public Engine::Object, public IUserDataStorage {
public:
    /// The file's ID in the `LocalStorage`.
    static constexpr const char* kFileId = "SandboxUserDataModules";

    Engine::Task<> Load(Engine::Ref<IUserDataSave> userDataSave) override;
    void Save(IUserDataSave& userDataSave, bool force) override;
    void Clear() override;

    bool IsWriteOwed() const override { return m_Owed.has_value(); }
    void WriteOwed() override;

private:
    /// Stores the text, which is owed until that succeeds.
    void Write(std::string text);

    /// The modules count as saved once their text is taken, so after a failed write only this knows better.
    std::optional<std::string> m_Owed;
    bool m_MayWrite = true; ///< False while a damaged file that could not be kept aside lies in the way.
};

} // namespace Quenwick::User
