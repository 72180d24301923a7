#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class FieldList;
}

namespace Quenwick::User {

/// A player's record as it is read back from the cloud. The fields bear the record's keys.
struct FirebaseUserData {
    static constexpr int kVersion = 2;

    /// Throws for a record that is malformed.
    static FirebaseUserData Parse(std::string_view json);

    void Fields(Engine::FieldList& fields);

    /// How many saves led to this record.
    std::int64_t Counter() const { return c; }
    /// The save text, decoded.
    const std::string& Data() const { return d; }

    std::int64_t c = 0;
    std::string d;
    bool p = false; ///< Whether the player is a payer.
    bool f = false;
    std::string a;
    bool sn = false; ///< Whether the player signed in with more than the device's id.
    std::int64_t snp = 0;
    std::string snid;
    std::string gi;
    std::string vid; ///< The id of the device that wrote the record.
    std::int64_t v = kVersion;
};

} // namespace Quenwick::User
