#pragma once
// Rijndael with a 256-bit block and a 256-bit key (14 rounds), and CBC mode with zero padding.
// AES is the 128-bit-block member of this family and cannot stand in for it: the row shifts and
// the key schedule differ. Pure computation; the key schedule is kept, so one object encrypts
// and decrypts any number of messages with the same key.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "util/bytes.hpp"
#include "util/result.hpp"

namespace hs {

class Rijndael256 {
 public:
  static constexpr std::size_t BlockSize = 32;  // bytes
  static constexpr std::size_t KeySize = 32;    // bytes

  explicit Rijndael256(std::span<const std::uint8_t, KeySize> key);
  // Nothing unless `key` holds exactly 32 bytes.
  static std::optional<Rijndael256> Create(std::span<const std::uint8_t> key);

  void EncryptBlock(std::span<const std::uint8_t, BlockSize> in,
                    std::span<std::uint8_t, BlockSize> out) const;
  void DecryptBlock(std::span<const std::uint8_t, BlockSize> in,
                    std::span<std::uint8_t, BlockSize> out) const;

  // CBC with zero bytes up to the next multiple of 32 (none when the length already is one), so an
  // empty input gives an empty output.
  Bytes EncryptCbcZeroPadded(std::span<const std::uint8_t> plain,
                             std::span<const std::uint8_t, BlockSize> iv) const;
  // The padded plain bytes (the zero padding cannot be told from data and is left in place); an
  // error when the length is not a multiple of 32.
  Result<Bytes> DecryptCbc(std::span<const std::uint8_t> cipher,
                           std::span<const std::uint8_t, BlockSize> iv) const;

 private:
  static constexpr int Rounds = 14;
  static constexpr std::size_t Columns = BlockSize / 4;
  using Block = std::array<std::uint8_t, BlockSize>;

  void AddRoundKey(Block& state, int round) const;

  std::array<std::uint8_t, BlockSize*(Rounds + 1)> _roundKeys{};
};

}  // namespace hs
