/*
 * Encrypts and decrypts bytes with AES and turns bytes back into integers. The caller passes the
 * key, while the vector comes from the settings asset, so data can be read back only with the same
 * key and the same vector. The settings store base64 text, from which the bytes are decoded and
 * checked after loading.
 */
#include "framework/cryptovalues/crypto_core.h"

#include "engine/assets/assets.h"
#include "engine/runtime/encoding/base64.h"
#include "engine/runtime/encoding/crypto.h"
#include "engine/runtime/format_error.h"
#include "engine/serialization/codecs.h"
#include "engine/serialization/type_registry.h"

#include <fmt/format.h>

using namespace Engine;

namespace Orvalis::Framework::CryptoValues::Runtime {
namespace {

std::uint64_t Assemble(ByteView bytes, std::size_t size) {
    // Too few bytes throw; bytes beyond `size` are ignored.
    if (bytes.size() < size)
        throw FormatError(fmt::format("A value of {} bytes is expected, but there are {}", size, bytes.size()));
    std::uint64_t value = 0;
    // The lowest byte comes first, whatever the platform's own order: 42, 1, 0, 0 gives 42 + 256 =
    // 298. Each byte is widened before the shift, which reaches 56 bits for a long.
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint64_t{bytes[i]} << 8 * i;
    return value;
}

} // namespace

Ref<CryptoSettings> CryptoSettings::Get() {
    return Assets::Load<CryptoSettings>("Settings/CryptoValues");
}

void CryptoSettings::Fields(FieldList& fields) {
    fields.Add("Int32Key", m_Int32Key.Text);
    fields.Add("LongKey", m_LongKey.Text);
    fields.Add("IV", m_IV.Text);
}

void CryptoSettings::OnAfterDeserialize() {
    m_Int32Key.Decode(kAesKeySize);
    m_LongKey.Decode(kAesKeySize);
    m_IV.Decode(kAesBlockSize);
}

// A wrong length fails here, when the settings load, and not later at the first encryption.
void CryptoSettings::Secret::Decode(std::size_t size) {
    Bytes = FromBase64(Text);
    if (Bytes.size() != size)
        throw FormatError(fmt::format("A key or vector has {} bytes instead of {}", Bytes.size(), size));
}

Bytes CryptoCore::Encrypt(ByteView data, ByteView key) {
    return AesEncrypt(data, key, CryptoSettings::Get()->IV());
}

Bytes CryptoCore::Decrypt(ByteView data, ByteView key) {
    return AesDecrypt(data, key, CryptoSettings::Get()->IV());
}

// The cast keeps the bit pattern, so four bytes of 255 give -1.
std::int32_t CryptoCore::ToInt32(ByteView bytes) {
    return static_cast<std::int32_t>(Assemble(bytes, sizeof(std::int32_t)));
}

std::int64_t CryptoCore::ToLong(ByteView bytes) {
    return static_cast<std::int64_t>(Assemble(bytes, sizeof(std::int64_t)));
}

void RegisterCryptoValueTypes() {
    RegisterTypes<CryptoSettings>();
}

} // namespace Orvalis::Framework::CryptoValues::Runtime
