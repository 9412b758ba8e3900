/*
 * Encrypts and decrypts 32-byte blocks and chains them in CBC mode for longer messages. The
 * substitution tables are computed at compile time; the constructor expands the key into 15 round
 * keys, which the block functions read but never change. Encryption substitutes, shifts, mixes and
 * adds a round key, and decryption undoes those steps in reverse. The CBC methods cut a message
 * into blocks and carry the previous cipher block in a chain variable that starts as the iv.
 */
#include "util/rijndael256.hpp"

#include <algorithm>

// State layout: byte (row r, column c) is state[4 * c + r], the order bytes arrive in.

namespace hs {
namespace {

// Doubles a value in GF(2^8); a bit shifted out at the top is folded back with 0x1B. So 0x57 gives
// 0xAE, while 0xDB shifts to 0x1B6 and reduces to 0xAD.
constexpr std::uint8_t Xtime(std::uint8_t x) {
  return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00));
}

// XORs together the doublings of a picked by the set bits of b: Multiply(0x13, 0x03) is 0x13 ^
// 0x26 = 0x35.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  while (b != 0) {
    if (b & 1) product ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t x, int n) {
  return static_cast<std::uint8_t>((x << n) | (x >> (8 - n)));
}

struct Boxes {
  std::array<std::uint8_t, 256> forward{};
  std::array<std::uint8_t, 256> inverse{};
};

// The substitution box: the multiplicative inverse in GF(2^8) followed by the affine map.
// Inverses come from power and log tables of the generator 3, so the table builds in a few
// thousand constant-evaluation steps on every compiler.
constexpr Boxes MakeBoxes() {
  std::array<std::uint8_t, 256> power{};
  std::array<std::uint8_t, 256> log{};
  std::uint8_t p = 1;
  // The powers of 3 visit all 255 nonzero bytes once before repeating. log[0] is never set and
  // must not be used.
  for (int i = 0; i < 255; ++i) {
    power[static_cast<std::size_t>(i)] = p;
    log[p] = static_cast<std::uint8_t>(i);
    p = static_cast<std::uint8_t>(p ^ Xtime(p));  // p * 3
  }
  Boxes boxes;
  for (int x = 0; x < 256; ++x) {
    // Zero has no inverse, so it stands for itself. The % 255 is needed for x = 1: its log is 0,
    // and power[255] is never filled.
    const std::uint8_t inverse =
        x == 0 ? 0 : power[static_cast<std::size_t>((255 - log[static_cast<std::size_t>(x)]) % 255)];
    const auto s =
        static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                  RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
    boxes.forward[static_cast<std::size_t>(x)] = s;
    boxes.inverse[s] = static_cast<std::uint8_t>(x);
  }
  return boxes;
}

constexpr Boxes kBoxes = MakeBoxes();
static_assert(kBoxes.forward[0x00] == 0x63 && kBoxes.forward[0x53] == 0xED);

// Row shifts for an eight-column block: rows 1, 2 and 3 move left by 1, 3 and 4 columns.
constexpr std::size_t kShift[4] = {0, 1, 3, 4};
constexpr std::size_t kColumns = 8;

using Block = std::array<std::uint8_t, 32>;

void SubBytes(Block& state, const std::array<std::uint8_t, 256>& box) {
  for (auto& b : state) b = box[b];
}

void ShiftRows(Block& state, bool inverse) {
  // The copy keeps source bytes intact while columns are overwritten. Encrypting, row 2 column 6
  // takes column (6 + 3) % 8 = 1; inverting, column 1 takes (1 + 8 - 3) % 8 = 6, which puts the
  // byte back.
  const Block copy = state;
  for (std::size_t r = 1; r < 4; ++r) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      const std::size_t from =
          inverse ? (c + kColumns - kShift[r]) % kColumns : (c + kShift[r]) % kColumns;
      state[4 * c + r] = copy[4 * from + r];
    }
  }
}

void MixColumns(Block& state, bool inverse) {
  // Row r applies these factors from its own byte onwards, wrapping round. The two sets form
  // inverse matrices, so one undoes the other.
  const std::uint8_t m[4] = {static_cast<std::uint8_t>(inverse ? 0x0E : 0x02),
                             static_cast<std::uint8_t>(inverse ? 0x0B : 0x03),
                             static_cast<std::uint8_t>(inverse ? 0x0D : 0x01),
                             static_cast<std::uint8_t>(inverse ? 0x09 : 0x01)};
  for (std::size_t c = 0; c < kColumns; ++c) {
    std::uint8_t* col = &state[4 * c];
    const std::uint8_t a[4] = {col[0], col[1], col[2], col[3]};
    for (std::size_t r = 0; r < 4; ++r) {
      col[r] = static_cast<std::uint8_t>(Multiply(a[r], m[0]) ^ Multiply(a[(r + 1) % 4], m[1]) ^
                                         Multiply(a[(r + 2) % 4], m[2]) ^
                                         Multiply(a[(r + 3) % 4], m[3]));
    }
  }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, KeySize> key) {
  // Key schedule with Nk = Nb = 8 words: 8 * 15 = 120 words of round key.
  constexpr std::size_t keyWords = KeySize / 4;
  std::copy(key.begin(), key.end(), _roundKeys.begin());
  std::uint8_t rcon = 0x01;
  for (std::size_t i = keyWords; i < _roundKeys.size() / 4; ++i) {
    std::uint8_t word[4];
    std::copy_n(&_roundKeys[4 * (i - 1)], 4, word);
    if (i % keyWords == 0) {
      // Saved because word[0] is overwritten before word[3] needs its old value.
      const std::uint8_t first = word[0];
      word[0] = static_cast<std::uint8_t>(kBoxes.forward[word[1]] ^ rcon);
      word[1] = kBoxes.forward[word[2]];
      word[2] = kBoxes.forward[word[3]];
      word[3] = kBoxes.forward[first];
      // The branch runs 14 times, so the constant goes past 0x80 and folds to 0x1B for word 72.
      rcon = Xtime(rcon);
    } else if (i % keyWords == 4) {
      for (auto& b : word) b = kBoxes.forward[b];
    }
    for (std::size_t j = 0; j < 4; ++j) {
      _roundKeys[4 * i + j] =
          static_cast<std::uint8_t>(_roundKeys[4 * (i - keyWords) + j] ^ word[j]);
    }
  }
}

std::optional<Rijndael256> Rijndael256::Create(std::span<const std::uint8_t> key) {
  // The fixed-size span below requires exactly KeySize bytes, so the length must be checked first.
  if (key.size() != KeySize) return std::nullopt;
  return Rijndael256(std::span<const std::uint8_t, KeySize>(key.data(), KeySize));
}

void Rijndael256::AddRoundKey(Block& state, int round) const {
  // Round runs from 0 to Rounds; round 14 starts at byte 448 and uses the last 32 of the 480 key
  // bytes.
  const std::size_t offset = static_cast<std::size_t>(round) * BlockSize;
  for (std::size_t i = 0; i < BlockSize; ++i) state[i] ^= _roundKeys[offset + i];
}

void Rijndael256::EncryptBlock(std::span<const std::uint8_t, BlockSize> in,
                               std::span<std::uint8_t, BlockSize> out) const {
  // Working in a local state lets in and out be the same buffer.
  Block state;
  std::copy(in.begin(), in.end(), state.begin());
  AddRoundKey(state, 0);
  for (int round = 1; round <= Rounds; ++round) {
    SubBytes(state, kBoxes.forward);
    ShiftRows(state, false);
    if (round != Rounds) MixColumns(state, false);
    AddRoundKey(state, round);
  }
  std::copy(state.begin(), state.end(), out.begin());
}

void Rijndael256::DecryptBlock(std::span<const std::uint8_t, BlockSize> in,
                               std::span<std::uint8_t, BlockSize> out) const {
  Block state;
  std::copy(in.begin(), in.end(), state.begin());
  AddRoundKey(state, Rounds);
  for (int round = Rounds - 1; round >= 0; --round) {
    ShiftRows(state, true);
    SubBytes(state, kBoxes.inverse);
    AddRoundKey(state, round);
    // Round key 0 was added before any mixing, so after removing it there is no MixColumns to
    // undo.
    if (round != 0) MixColumns(state, true);
  }
  std::copy(state.begin(), state.end(), out.begin());
}

Bytes Rijndael256::EncryptCbcZeroPadded(std::span<const std::uint8_t> plain,
                                        std::span<const std::uint8_t, BlockSize> iv) const {
  // Rounds up: 33 bytes need (33 + 31) / 32 = 2 blocks, 32 need one and 0 need none.
  const std::size_t blocks = (plain.size() + BlockSize - 1) / BlockSize;
  Bytes out(blocks * BlockSize, 0);
  Block chain;
  std::copy(iv.begin(), iv.end(), chain.begin());
  for (std::size_t b = 0; b < blocks; ++b) {
    // Zeroed afresh for each block, which supplies the padding when count is below 32.
    Block block{};
    const std::size_t start = b * BlockSize;
    const std::size_t count = std::min(BlockSize, plain.size() - start);
    std::copy_n(plain.begin() + static_cast<std::ptrdiff_t>(start), count, block.begin());
    for (std::size_t i = 0; i < BlockSize; ++i) block[i] ^= chain[i];
    // The cipher block lands in chain, ready to be XORed into the next plain block.
    EncryptBlock(block, chain);
    std::copy(chain.begin(), chain.end(), out.begin() + static_cast<std::ptrdiff_t>(start));
  }
  return out;
}

Result<Bytes> Rijndael256::DecryptCbc(std::span<const std::uint8_t> cipher,
                                      std::span<const std::uint8_t, BlockSize> iv) const {
  // Length is the sole check; a wrong key or iv gives different bytes, not an error.
  if (cipher.size() % BlockSize != 0) {
    return Error{"cipher text of " + std::to_string(cipher.size()) +
                 " bytes is not a whole number of 32-byte blocks"};
  }
  Bytes out(cipher.size());
  Block chain;
  std::copy(iv.begin(), iv.end(), chain.begin());
  for (std::size_t start = 0; start < cipher.size(); start += BlockSize) {
    Block block;
    std::copy_n(cipher.begin() + static_cast<std::ptrdiff_t>(start), BlockSize, block.begin());
    Block plain;
    DecryptBlock(block, plain);
    for (std::size_t i = 0; i < BlockSize; ++i) out[start + i] = plain[i] ^ chain[i];
    // The next block needs this cipher block, not its plain text, and chain may change only after
    // the XOR above.
    chain = block;
  }
  return out;
}

}  // namespace hs
