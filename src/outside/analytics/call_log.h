#pragma once

#include "engine/core/log.h"
#include "engine/serialization/json.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace Outside {

/// The calls that a service has received, as one JSON object a line in "Analytics/<name>.jsonl" of the data folder.
/// When the file outgrows its limit, its older half is dropped. Trouble with it is only a warning, and a full disk
/// gives only a few.
class CallLog {
public:
    static constexpr std::size_t kMostBytes = 512 * 1024;

    explicit CallLog(std::string name) : m_Name(std::move(name)) {}

    std::filesystem::path Path() const;

    /// Appends {"time": …, "call": call} with these further members.
    void Write(std::string_view call, std::initializer_list<std::pair<const char*, Engine::Json>> members = {}) const;

private:
    void DropOlderHalf() const;

    std::string m_Name;
    mutable Engine::LimitedWarnings m_Warnings;
};

} // namespace Outside
