#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Fuzz {

/// Hands any bytes to one of the game's readers of outside data, the way they would reach it in a launch.
class Reader {
public:
    virtual ~Reader() = default;

    /// Returns whether the game took the input as sound. Refusing is no fault; an exception is one, such as when the
    /// game cannot read back what it has written.
    virtual bool Read(std::string_view input) = 0;
};

/// Each has a folder of sound inputs in FUZZ_SEEDS.
inline constexpr std::array<const char*, 6> kReaderNames{"save", "preferences", "schedule", "offers", "cloud", "date"};

/// The reader brings its own application, and empties `dataFolder` as it likes. Null for an unknown name.
std::unique_ptr<Reader> MakeReader(std::string_view name, const std::filesystem::path& dataFolder);

} // namespace Fuzz
