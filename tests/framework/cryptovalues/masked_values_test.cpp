#include "engine/serialization/codecs.h"
#include "framework/cryptovalues/crypto_core.h"
#include "framework/cryptovalues/masked_values.h"
#include "support/engine_test.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace Engine;
using namespace Orvalis::Framework::CryptoValues::Runtime;

namespace {

class MaskedValues : public Testing::EngineTest {
protected:
    MaskedValues() {
        RegisterCryptoValueTypes();
        AddAsset("Settings/CryptoValues", R"({"type": "CryptoSettings",
            "Int32Key": "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE=",
            "LongKey": "AgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgI=",
            "IV": "AwMDAwMDAwMDAwMDAwMDAw=="})");
    }

    static std::string Record(const std::string& text) { return R"({"m_V":")" + text + R"("})"; }
};

// The expected texts come from `openssl enc -aes-256-cbc -a` with the keys above.
TEST_F(MaskedValues, AreStoredAsStandardAes) {
    EXPECT_EQ(ToJson(CInt32(-5)), Record("UkmT6ixlAINjk+B7D/qsHw=="));
    EXPECT_EQ(ToJson(CDateTime(-5)), R"({"m_Ticks":)" + Record("AWoYIuAfvndmJwsT+PYXng==") + "}");

    for (const std::int64_t value : {INT64_MIN, std::int64_t{0}, INT64_MAX}) {
        CLong read = 1;
        FromJson(ToJson(CLong(value)), read);
        EXPECT_EQ(read.Get(), value);
    }
}

TEST_F(MaskedValues, KeepTheirValueWhenARecordIsEmptyOrBad) {
    CInt32 value = 7;
    FromJson(Record(""), value);
    // Not Base64; no whole block; another class's key; only two bytes inside; not encrypted at all.
    for (const std::string& json :
         {Record("?"), Record("AAAA"), ToJson(CLong(1)), Record("5jpYJFpG07HaMaAln67w+w=="), std::string("9")})
        EXPECT_THROW(FromJson(json, value), JsonError) << json;
    EXPECT_EQ(value.Get(), 7);
}

TEST_F(MaskedValues, AreReadByMajority) {
    const auto read = [](std::array<std::uint8_t, 3> copies) {
        CInt32::DataArray data;
        data.fill(0xA5);
        for (std::size_t i = 0; i < copies.size(); ++i)
            data[8 * i + 1] ^= copies[i];
        return CInt32::Get_Internal(data);
    };
    EXPECT_EQ(read({0, 0, 9}), 0);
    EXPECT_EQ(read({4, 9, 4}), 4);
    EXPECT_EQ(read({9, 4, 4}), 4);
    EXPECT_EQ(read({1, 2, 3}), 3);
}

} // namespace
