#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/runtime/encoding/bytes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Orvalis::Framework::CryptoValues::Runtime {

/// The keys and the vector of the masked holders, as Base64 in the asset "Settings/CryptoValues". They only keep a text
/// editor out of a save file; a save is readable only with the values that wrote it.
class CryptoSettings : public Engine::Object {
public:
    static Engine::Ref<CryptoSettings> Get();

    Engine::ByteView Int32Key() const { return m_Int32Key.Bytes; }
    Engine::ByteView LongKey() const { return m_LongKey.Bytes; }
    Engine::ByteView IV() const { return m_IV.Bytes; }

    void Fields(Engine::FieldList& fields) override;
    void OnAfterDeserialize() override;

private:
    struct Secret {
        std::string Text;
        Engine::Bytes Bytes;

        void Decode(std::size_t size);
    };

    Secret m_Int32Key;
    Secret m_LongKey;
    Secret m_IV;
};

namespace CryptoCore {

/// AES-256 in CBC mode, with the shared vector.
Engine::Bytes Encrypt(Engine::ByteView data, Engine::ByteView key);
Engine::Bytes Decrypt(Engine::ByteView data, Engine::ByteView key);

/// The first 4 or 8 bytes, lowest first. Throws `Engine::FormatError` if there are fewer.
std::int32_t ToInt32(Engine::ByteView bytes);
std::int64_t ToLong(Engine::ByteView bytes);

} // namespace CryptoCore

void RegisterCryptoValueTypes();

} // namespace Orvalis::Framework::CryptoValues::Runtime
