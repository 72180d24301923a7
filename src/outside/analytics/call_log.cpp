/*
 * Appends each call as a line of JSON to the log's file and checks the size after every write, so
 * the file passes its limit by no more than the latest line before it is cut.
 */
#include "outside/analytics/call_log.h"

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/runtime/date_time.h"
#include "engine/runtime/file.h"

#include <system_error>

using namespace Engine;

namespace Outside {

std::filesystem::path CallLog::Path() const {
    return DataFolder::Path() / "Analytics" / (m_Name + ".jsonl");
}

void CallLog::Write(std::string_view call, std::initializer_list<std::pair<const char*, Json>> members) const {
    Json line = Json::MakeObject();
    line.Set("time", DateTime::UtcNow().ToIso());
    line.Set("call", call);
    for (const auto& [key, value] : members)
        line.Set(key, value);

    // The file_size call throws filesystem_error, which derives from system_error and so ends as a
    // warning here.
    try {
        File::Append(Path(), line.Dump() + "\n");
        if (std::filesystem::file_size(Path()) > kMostBytes)
            DropOlderHalf();
    } catch (const std::system_error& error) {
        m_Warnings.Warn("failed writes of the " + m_Name + " log", "The {} log cannot be written: {}", m_Name,
                        error.what());
    }
}

void CallLog::DropOlderHalf() const {
    const std::string text = File::Read(Path()).value_or("");
    // A file of 524,388 bytes is searched from 262,244 on, and the cut falls after the next line
    // break, so that no partial line is left at the top.
    const std::size_t lastDropped = text.find('\n', text.size() - kMostBytes / 2);
    File::Replace(Path(), lastDropped == std::string::npos ? "" : text.substr(lastDropped + 1));
}

} // namespace Outside
