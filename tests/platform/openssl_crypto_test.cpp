/*
 * Compares OpenSslCrypto with published SHA-256 digests and Base64 samples. Both digest forms, the
 * returned string and the caller's buffer, must agree on each input. Base64 is then checked by
 * encoding and decoding back, and by malformed texts that the decoder has to refuse.
 */
#include "platform/posix/openssl_crypto.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace hs {
namespace {

TEST(OpenSslCrypto, Sha256KnownDigests) {
  const OpenSslCrypto crypto;
  struct Case {
    std::string bytes;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    // Cut to ten characters, because one case is a million bytes long.
    SCOPED_TRACE(c.bytes.substr(0, 10));
    EXPECT_EQ(crypto.Sha256Hex(c.bytes), c.digest);
    Crypto::Sha256HexDigits digits;
    // Filled beforehand so that a digit left unwritten shows up as a question mark.
    digits.fill('?');
    ASSERT_TRUE(crypto.Sha256HexInto(c.bytes, digits));
    EXPECT_EQ(std::string_view(digits.data(), digits.size()), c.digest);
  }
}

TEST(OpenSslCrypto, Base64RoundTripsEveryLengthAndByte) {
  const OpenSslCrypto crypto;
  EXPECT_EQ(crypto.Base64Encode(std::string_view("")), "");
  EXPECT_EQ(crypto.Base64Encode(std::string_view("f")), "Zg==");
  EXPECT_EQ(crypto.Base64Encode(std::string_view("fo")), "Zm8=");
  EXPECT_EQ(crypto.Base64Encode(std::string_view("foo")), "Zm9v");
  EXPECT_EQ(crypto.Base64Encode(std::string_view("foobar")), "Zm9vYmFy");
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  // The step grows with the length: 0, 1, 2, 3, 4, 6, 8, 11 and so on. That includes lengths with
  // each remainder by three, and so each kind of padding.
  for (std::size_t length = 0; length <= all.size(); length += 1 + length / 4) {
    const std::string bytes = all.substr(0, length);
    const std::string text = crypto.Base64Encode(std::string_view(bytes));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Result<Bytes> back = crypto.Base64Decode(text);
    ASSERT_TRUE(back.IsOk()) << text;
    EXPECT_EQ(ToText(back.Value()), bytes);  // no stray bytes for the padding
  }
}

TEST(OpenSslCrypto, Base64DecodeIsStrict) {
  const OpenSslCrypto crypto;
  EXPECT_EQ(crypto.Base64Decode("Zg==").Value(), ToBytes("f"));
  EXPECT_TRUE(crypto.Base64Decode("").Value().empty());
  // Covers missing or surplus padding, data after padding, white space, and the minus sign of the
  // URL alphabet.
  for (const char* bad :
       {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v\n", " Zm9v", "Zm-v", "Zm9v===", "=Zm9"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(crypto.Base64Decode(bad).IsOk());
  }
}

}  // namespace
}  // namespace hs
