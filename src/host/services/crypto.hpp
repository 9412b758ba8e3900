#pragma once
// Digests and encodings of the platform's cryptography library.

#include <array>
#include <string>
#include <string_view>

#include "util/bytes.hpp"
#include "util/result.hpp"

namespace hs {

class Crypto {
 public:
  virtual ~Crypto() = default;

  // 64 lower-case hexadecimal digits, two per byte of a SHA-256.
  using Sha256HexDigits = std::array<char, 64>;

  // SHA-256 of the bytes as 64 lower-case hexadecimal digits.
  virtual std::string Sha256Hex(std::string_view bytes) const = 0;
  // The same digits into a caller's buffer, allocating nothing (for paths that run every
  // frame). False, with `out` unspecified, only when the library itself fails.
  virtual bool Sha256HexInto(std::string_view bytes, Sha256HexDigits& out) const = 0;

  // Base64 with the standard alphabet, "=" padding and no line breaks; empty in, empty out.
  virtual std::string Base64Encode(std::string_view bytes) const = 0;
  std::string Base64Encode(const Bytes& bytes) const {
    return Base64Encode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  // Strict inverse of Base64Encode: a length that is a multiple of 4, only alphabet characters,
  // at most two "=" and only at the end. Anything else (white space included) is an error.
  virtual Result<Bytes> Base64Decode(std::string_view text) const = 0;
};

}  // namespace hs
