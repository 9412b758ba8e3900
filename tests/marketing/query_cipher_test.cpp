/*
 * Checks the query cipher against fixed cipher texts, then that decrypting gives back what was
 * encrypted, and last that unusable keys, IVs and cipher texts come back as failed results. The
 * fixture builds a working cipher from a raw key and a Base64 IV.
 */
#include "marketing/query_cipher.hpp"

#include <gtest/gtest.h>

#include "platform/posix/openssl_crypto.hpp"

namespace hs {
namespace {

constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";

class QueryCipherTest : public ::testing::Test {
 protected:
  QueryCipher Cipher() const {
    // The IV is 32 bytes before encoding, one whole cipher block.
    const std::string iv =
        crypto.Base64Encode(std::string_view("IV-for-rijndael-256-block-32byte"));
    return QueryCipher::FromSettings(crypto, kKey, iv).Value();
  }
  OpenSslCrypto crypto;
};

TEST_F(QueryCipherTest, MatchesTheReferenceCipherTexts) {
  const QueryCipher cipher = Cipher();
  EXPECT_EQ(cipher.Encrypt(""), "");
  // This text is exactly 32 bytes and gives 32 bytes of output, so a full block gets no extra
  // padding block. One more character makes 64 bytes, with the first block unchanged.
  EXPECT_EQ(cipher.Encrypt("d=device-model;os=13;lang=en-US!"),
            "jWnJ3R7/A0hYm2SSEd8LesSI+CPu0FEmPemCtz7tA8E=");
  EXPECT_EQ(
      cipher.Encrypt("d=device-model;os=13;lang=en-US!X"),
      "jWnJ3R7/A0hYm2SSEd8LesSI+CPu0FEmPemCtz7tA8Hz23wFNoeKKmjnsYt5Z7xfl1+DipLAb2jl7W8QC8MnaQ==");
}

TEST_F(QueryCipherTest, DecryptUndoesEncrypt) {
  const QueryCipher cipher = Cipher();
  for (const char* plain : {"", "x", "12345|harbour siege|192.168.1.7|Pixel 7|5b1f-uuid",
                            "d=device-model;os=13;lang=en-US!"}) {
    const Result<std::string> back = cipher.Decrypt(cipher.Encrypt(plain));
    ASSERT_TRUE(back.IsOk());
    EXPECT_EQ(back.Value(), plain);
  }
  EXPECT_FALSE(cipher.Decrypt("not base64!").IsOk());
  EXPECT_FALSE(cipher.Decrypt("Zm9v").IsOk());  // 3 bytes: not whole blocks
}

TEST_F(QueryCipherTest, BadSettingsAreNamedButNeverShown) {
  const std::string iv = crypto.Base64Encode(std::string_view("IV-for-rijndael-256-block-32byte"));
  const Result<QueryCipher> shortKey = QueryCipher::FromSettings(crypto, "secret-key", iv);
  ASSERT_FALSE(shortKey.IsOk());
  EXPECT_EQ(shortKey.Message().find("secret-key"), std::string::npos);
  // "Zm9v" is valid Base64 but decodes to 3 bytes, too short for an IV; "%%%%" is not Base64 at
  // all.
  EXPECT_FALSE(QueryCipher::FromSettings(crypto, kKey, "Zm9v").IsOk());
  EXPECT_FALSE(QueryCipher::FromSettings(crypto, kKey, "%%%%").IsOk());
}

}  // namespace
}  // namespace hs
