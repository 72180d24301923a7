/*
 * Wraps OpenSSL for AES, MD5 and random bytes. Encryption and decryption share one routine that
 * differs by a direction flag, checks the sizes of key and vector before OpenSSL reads them, and
 * returns a new buffer. An operation that cannot run throws through `Require`, while a failure
 * during the cipher run itself becomes a `FormatError`.
 */
#include "engine/runtime/encoding/crypto.h"

#include "engine/runtime/format_error.h"
#include "engine/runtime/owned.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine {
namespace {

enum class Direction { Decrypt, Encrypt };

void Require(bool succeeded, const char* operation) {
    if (!succeeded)
        throw std::runtime_error(std::string(operation) + " is not available on this system");
}

Bytes RunAes(Direction direction, ByteView input, ByteView key, ByteView iv) {
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize)
        throw std::invalid_argument("AES needs a key of 32 bytes and a vector of 16 bytes");

    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
    Require(cipher &&
                EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), key.data(), iv.data(), direction == Direction::Encrypt),
            "AES");

    // Padding adds 1 to 16 bytes, so one spare block is enough. Encrypting 20 bytes reserves 36:
    // the update writes 16, the final call writes the padded block of 16, and the resize below
    // cuts the buffer to 32.
    Bytes output(input.size() + kAesBlockSize);
    int bodySize = 0;
    int tailSize = 0;
    if (!EVP_CipherUpdate(cipher.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), output.data() + bodySize, &tailSize))
        throw FormatError("The data does not decrypt with this key");
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

Bytes AesEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return RunAes(Direction::Encrypt, plain, key, iv);
}

Bytes AesDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::array<std::uint8_t, 16> Md5(ByteView bytes) {
    std::array<std::uint8_t, 16> digest{};
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1, "MD5");
    return digest;
}

void FillStrongRandom(std::span<std::uint8_t> bytes) {
    Require(RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1, "A strong random source");
}

} // namespace Engine
