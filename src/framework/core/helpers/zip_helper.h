#pragma once

#include <string>
#include <string_view>

/// Compressed text for stored records: UTF-16LE, then GZip, then Base64 on one line.
namespace Orvalis::Framework::Utilities::ZipHelper {

std::string Compress(std::string_view s);

/// Throws `Engine::FormatError` for anything else, and for text of an unreasonable size.
std::string Decompress(std::string_view s);

} // namespace Orvalis::Framework::Utilities::ZipHelper
