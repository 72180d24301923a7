#pragma once

#include "engine/runtime/encoding/utf.h"

#include <CLI/CLI.hpp>

#include <string>

namespace App {

/// What a program says of a command line that it refuses: the error, in which what was typed is escaped as in every
/// other message, and then the help.
inline std::string CommandLineFailure(const CLI::App* command, const CLI::Error& error) {
    return "ERROR: " + error.get_name() + ": " + Engine::Printable(error.what()) + "\n" + command->help();
}

} // namespace App
