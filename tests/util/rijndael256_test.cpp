/*
 * Checks a Rijndael cipher with 32-byte blocks, twice the block size of AES, so AES vectors do not
 * apply. A single block is encrypted and decrypted first, then CBC is built on top of it with zero
 * padding. Small helpers turn hex and text into keys and view byte buffers as fixed-size blocks.
 * Outputs are compared as hex to make a mismatch readable.
 */
#include "util/rijndael256.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

// Takes two digits per byte; an odd last digit would be dropped silently.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

Rijndael256 CipherFor(std::string_view key) {
  return Rijndael256::Create(ToBytes(key)).value();
}

// The span does not copy, so the buffer has to hold at least 32 bytes and outlive the use of the
// view.
std::span<const std::uint8_t, 32> Block(const Bytes& bytes) {
  return std::span<const std::uint8_t, 32>(bytes.data(), 32);
}

TEST(Rijndael256, MatchesThePublishedKnownAnswer) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
  const Bytes plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
  const Bytes expected =
      FromHex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
  const Rijndael256 cipher = Rijndael256::Create(key).value();
  Bytes out(32);
  cipher.EncryptBlock(Block(plain), std::span<std::uint8_t, 32>(out.data(), 32));
  EXPECT_EQ(ToHex(out), ToHex(expected));
  Bytes back(32);
  cipher.DecryptBlock(Block(out), std::span<std::uint8_t, 32>(back.data(), 32));
  EXPECT_EQ(back, plain);
  // One block under an all-zero IV is the same as the bare block.
  const Bytes zeroIv(32, 0);
  EXPECT_EQ(cipher.EncryptCbcZeroPadded(plain, Block(zeroIv)), expected);
}

// The CBC vectors as hexadecimal (their Base64 forms are checked with the platform's Base64).
constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";
constexpr std::string_view kIv = "IV-for-rijndael-256-block-32byte";
// Exactly 32 characters, so it fills one block and needs no padding.
constexpr std::string_view kPlain = "d=device-model;os=13;lang=en-US!";
constexpr std::string_view kCipher32 =
    "8d69c9dd1eff0348589b649211df0b7ac488f823eed051263de982b73eed03c1";
constexpr std::string_view kCipher33Tail =
    "f3db7c0536878a2a68e7b18b7967bc5f975f838a92c06f68e5ed6f100bc32769";

TEST(Rijndael256, CbcChainsAndPadsWithZeros) {
  const Rijndael256 cipher = CipherFor(kKey);
  const Bytes iv = ToBytes(kIv);
  // Empty input stays empty: no block of pure padding is added.
  EXPECT_TRUE(cipher.EncryptCbcZeroPadded({}, Block(iv)).empty());
  EXPECT_EQ(ToHex(cipher.EncryptCbcZeroPadded(ToBytes(kPlain), Block(iv))), kCipher32);
  // 33 bytes take two blocks, the second being "X" and 31 zeros. The first ciphertext block is
  // unchanged, as CBC carries results forward only.
  const Bytes longer = ToBytes(std::string(kPlain) + "X");
  const Bytes encrypted = cipher.EncryptCbcZeroPadded(longer, Block(iv));
  EXPECT_EQ(ToHex(encrypted), std::string(kCipher32) + std::string(kCipher33Tail));

  Result<Bytes> decrypted = cipher.DecryptCbc(encrypted, Block(iv));
  ASSERT_TRUE(decrypted.IsOk());
  // Decryption leaves the padding in place, since zeros cannot be told from data; a caller has to
  // know the real length.
  Bytes padded = longer;
  padded.resize(64, 0);
  EXPECT_EQ(decrypted.Value(), padded);
}

TEST(Rijndael256, RefusesWrongSizes) {
  EXPECT_FALSE(Rijndael256::Create(ToBytes("short key")).has_value());
  EXPECT_FALSE(Rijndael256::Create(ToBytes(std::string(33, 'k'))).has_value());
  const Bytes iv(32, 0);
  // 33 bytes is not a whole number of 32-byte blocks, and the message must name the size.
  const Result<Bytes> torn = CipherFor(kKey).DecryptCbc(Bytes(33, 1), Block(iv));
  EXPECT_FALSE(torn.IsOk());
  EXPECT_NE(torn.Message().find("33 bytes"), std::string::npos);
}

}  // namespace
}  // namespace hs
