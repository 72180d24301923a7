// Hands one file to one reader, once, the way the fuzzer does, in any build:
//
//     build/read_file --save crash-0123
//
// Says whether the reader took the input as sound. Exits with 1 if the reader failed.

#include "engine/runtime/file.h"
#include "fuzz/readers.h"
#include "support/temporary_folder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <exception>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view reader = argc == 3 ? std::string_view(argv[1]) : "";
    const Testing::TemporaryFolder folder;
    const auto chosen = reader.starts_with("--") ? Fuzz::MakeReader(reader.substr(2), folder.Path()) : nullptr;
    if (!chosen) {
        fmt::print(stderr, "Usage: read_file --{} FILE\n", fmt::join(Fuzz::kReaderNames, "|--"));
        return EXIT_FAILURE;
    }
    try {
        const auto input = Engine::File::Read(argv[2]);
        if (!input)
            throw std::runtime_error(fmt::format("There is no file {}", argv[2]));
        fmt::print("{}\n", chosen->Read(*input) ? "accepted" : "refused");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
