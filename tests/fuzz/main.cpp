// Drives one reader with libFuzzer:
//
//     TMPDIR=/dev/shm build-sanitize/fuzz --save -max_total_time=600 <new folder> tests/fuzz/seeds/save

#include "fuzz/readers.h"
#include "support/engine_test.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace {

std::unique_ptr<Fuzz::Reader>& ChosenReader() {
    // Never destroyed: libFuzzer leaves through exit(), when the engine's own statics may be gone.
    static auto* const reader = new std::unique_ptr<Fuzz::Reader>;
    return *reader;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    static const Testing::TemporaryFolder folder;
    for (const std::string_view argument : std::span(*argv, *argc)) {
        if (argument.starts_with("--") && !ChosenReader())
            ChosenReader() = Fuzz::MakeReader(argument.substr(2), folder.Path());
    }
    if (!ChosenReader()) {
        fmt::print(stderr, "Choose a reader: --{}\n", fmt::join(Fuzz::kReaderNames, ", --"));
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ChosenReader()->Read({reinterpret_cast<const char*>(data), size});
    return 0;
}
