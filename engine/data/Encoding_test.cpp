/*
 * Checks the encodings against published vectors, boundary lengths and malformed input. Most tests
 * are tables of input and expected output walked by one loop, so a new case is usually one more
 * row. The loops use EXPECT macros, so one failing row does not hide the rows after it.
 */
#include "engine/data/Encoding.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace engine::Encoding {
namespace {

struct Md5Case {
    std::string input;
    const char* hex;
};

TEST(EncodingTest, Md5MatchesKnownDigests) {
    // 119 and 120 repeat the 55/56 boundary after one whole block: 119 bytes take two blocks in
    // total, 120 take three. 64 leaves nothing over, so its last block is padding alone.
    const std::vector<Md5Case> cases = {
        // RFC 1321, appendix A.5
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Lengths around the padding boundaries.
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
        {std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(Md5(c.input)), c.hex) << "length " << c.input.size();
}

TEST(EncodingTest, Base64MatchesRfc4648Vectors) {
    // The s suffix on the last input keeps its zero byte; as a plain literal the string would end
    // before it. The three bytes split into the sextets 63, 63, 56 and 0, hence "//4A".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x00"s, "//4A"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded), plain) << encoded;
    }
}

TEST(EncodingTest, Base64RoundTripsEveryByteAndDigests) {
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    // The lengths 0, 37, 74 and so on up to 222 leave remainders 0, 1 and 2 in turn, so unpadded,
    // doubly padded and singly padded endings all occur.
    for (std::size_t n = 0; n <= all.size(); n += 37)
        EXPECT_EQ(Base64Decode(Base64Encode(all.substr(0, n))), all.substr(0, n));
    // The image cache key: Base64 of the raw 16-byte digest.
    EXPECT_EQ(Base64Encode(Md5("abc")), "kAFQmDzST7DWlj99KOF/cg==");
}

TEST(EncodingTest, Base64DecodeRejectsMalformedText) {
    // "Zh==" differs from the valid "Zg==" only in the low four bits of its second sextet (33
    // instead of 32), which no output byte holds. In "Zm9=" the sextet 61 leaves its low two bits
    // set in the same way.
    const std::vector<std::string> bad = {
        "Zg",        // missing padding
        "Zg=",       // bad length
        "Zg=a",      // padding in the middle
        "Z===",      // too much padding
        "====",      // nothing but padding
        "Zg==Zg==",  // padding before the end
        "Zm9v!A==",  // not in the alphabet
        "Zm9-",      // URL-safe alphabet is not accepted
        "Zm9v\n",    // whitespace
        "Zh==",      // spare bits set
        "Zm9=",      // spare bits set
    };
    for (const auto& text : bad) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

TEST(EncodingTest, GuidsAreVersionFourText) {
    std::array<std::uint8_t, 16> bytes;
    // Counting bytes make the two altered places visible: byte 6 turns from 06 into 46 and byte 8
    // from 08 into 88. The all-ones input then shows that the high bits are cleared as well as
    // set.
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    EXPECT_EQ(GuidFromBytes(bytes), "00010203-0405-4607-8809-0a0b0c0d0e0f");
    bytes.fill(0xff);
    EXPECT_EQ(GuidFromBytes(bytes), "ffffffff-ffff-4fff-bfff-ffffffffffff");

    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string guid = NewGuid();
        EXPECT_TRUE(std::regex_match(guid, form)) << guid;
        seen.insert(guid);
    }
    // A GUID keeps 122 random bits, so a repeat among 50 points to a broken generator and not to
    // chance.
    EXPECT_EQ(seen.size(), 50u);
}

TEST(EncodingTest, ExtractVersionTakesTheFirstMatch) {
    // A fourth component is cut off, and a dot with no digit after it ends the match, as in "2.0."
    // and "1..2".
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"1.2.3", "1.2.3"}, {"v10.4-beta", "10.4"}, {"abc", std::nullopt},
        {"", std::nullopt}, {"1.2.3.4", "1.2.3"},   {"build 7 of 9", "7"},
        {"2.0.", "2.0"},    {"1..2", "1"},          {"version 3.14.159 (2024)", "3.14.159"},
    };
    for (const auto& [text, version] : cases) EXPECT_EQ(ExtractVersion(text), version) << text;
}

}  // namespace
}  // namespace engine::Encoding
