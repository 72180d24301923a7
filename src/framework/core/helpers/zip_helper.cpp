/*
 * Packs text into a printable form and unpacks it by undoing the same steps in reverse order, so a
 * change to one function needs its mirror in the other.
 */
#include "framework/core/helpers/zip_helper.h"

#include "engine/runtime/encoding/base64.h"
#include "engine/runtime/encoding/gzip.h"
#include "engine/runtime/encoding/utf.h"

using namespace Engine;

namespace Orvalis::Framework::Utilities::ZipHelper {

std::string Compress(std::string_view s) {
    return ToBase64(Gzip(AsBytes(ToUtf16Bytes(s))));
}

std::string Decompress(std::string_view s) {
    const Bytes bytes = Gunzip(FromBase64(s));
    return FromUtf16Bytes(std::string(bytes.begin(), bytes.end()));
}

} // namespace Orvalis::Framework::Utilities::ZipHelper
