#include "framework/cryptovalues/masked_values.h"

#include "engine/runtime/encoding/base64.h"
#include "engine/runtime/encoding/crypto.h"
#include "engine/serialization/codecs.h"
#include "framework/cryptovalues/crypto_core.h"

using namespace Engine;

namespace Orvalis::Framework::CryptoValues::Runtime {
namespace {

constexpr const char* kValueKey = "m_V";

template <class T>
ByteView Key() {
    const Ref<CryptoSettings> settings = CryptoSettings::Get();
    return std::same_as<T, std::int32_t> ? settings->Int32Key() : settings->LongKey();
}

template <class T>
std::array<std::uint8_t, sizeof(T)> ToBytes(T value) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> 8 * i);
    return bytes;
}

template <class T>
T FromBytes(ByteView bytes) {
    if constexpr (std::same_as<T, std::int32_t>)
        return CryptoCore::ToInt32(bytes);
    else
        return CryptoCore::ToLong(bytes);
}

} // namespace

template <std::signed_integral T>
MaskedInteger<T>::MaskedInteger(T value) {
    GenerateRandom();
    Set(value);
}

template <std::signed_integral T>
void MaskedInteger<T>::Set(T value) {
    const auto bytes = ToBytes(value);
    for (std::size_t i = 0; i < m_Random.size(); ++i) {
        m_DataArray[2 * i] = m_Random[i];
        m_DataArray[2 * i + 1] = m_Random[i] ^ bytes[i % kSize];
    }
}

template <std::signed_integral T>
T MaskedInteger<T>::Get_Internal(const DataArray& dataArray) {
    std::array<std::array<std::uint8_t, kSize>, kCount> copies{};
    for (std::size_t i = 0; i < kCount * kSize; ++i)
        copies[i / kSize][i % kSize] = dataArray[2 * i] ^ dataArray[2 * i + 1];
    // Any majority other than the first two copies includes the last.
    return FromBytes<T>(copies[0] == copies[1] ? copies[0] : copies[2]);
}

template <std::signed_integral T>
void MaskedInteger<T>::GenerateRandom() {
    FillStrongRandom(m_Random);
}

template <std::signed_integral T>
void MaskedInteger<T>::Read(const Json& json, const ReadContext& context) {
    T value = Get();
    if (context.IsStrict && json.IsNumber()) {
        ReadValue(value, json, context);
    } else {
        std::string text;
        FieldList fields;
        fields.Add(kValueKey, text);
        fields.Read(json, context);
        if (!text.empty())
            CheckAt(json, [&] { value = FromBytes<T>(CryptoCore::Decrypt(FromBase64(text), Key<T>())); });
    }
    *this = MaskedInteger(value);
}

template <std::signed_integral T>
Json MaskedInteger<T>::Write() const {
    Json json = Json::MakeObject();
    json.Set(kValueKey, ToBase64(CryptoCore::Encrypt(ToBytes(Get()), Key<T>())));
    return json;
}

template class MaskedInteger<std::int32_t>;
template class MaskedInteger<std::int64_t>;

int CDateTime::GetHashCode() const {
    const std::int64_t ticks = m_Ticks.Get();
    return static_cast<int>(ticks ^ ticks >> 32);
}

void CDateTime::Fields(FieldList& fields) {
    fields.Add("m_Ticks", m_Ticks);
}

} // namespace Orvalis::Framework::CryptoValues::Runtime
