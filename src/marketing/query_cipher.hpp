#pragma once
// The query cipher of the house-ad server: Rijndael with a 256-bit block and key in CBC mode, zero
// padding, Base64 text. The key is the UTF-8 bytes of a 32-character setting, the IV the Base64
// decoding of another; both are secrets and never appear in a log line or message.

#include <string>
#include <string_view>

#include "host/services/crypto.hpp"
#include "util/bytes.hpp"
#include "util/result.hpp"
#include "util/rijndael256.hpp"

namespace hs {

class QueryCipher {
 public:
  // `crypto` must outlive the cipher. An error (naming the setting, never its value) unless the key
  // is exactly 32 bytes and the IV text decodes to exactly 32 bytes.
  static Result<QueryCipher> FromSettings(const Crypto& crypto, std::string_view key,
                                          std::string_view ivBase64);

  // Base64 of the encrypted UTF-8 bytes; an empty text gives an empty text.
  std::string Encrypt(std::string_view plain) const;
  // The plain text with the trailing zero padding removed (a query never ends in a zero byte);
  // an error for text that is not Base64 or not whole blocks.
  Result<std::string> Decrypt(std::string_view base64) const;

 private:
  QueryCipher(const Crypto& crypto, Rijndael256 cipher, Bytes iv)
      : _crypto(&crypto), _cipher(cipher), _iv(std::move(iv)) {}

  std::span<const std::uint8_t, Rijndael256::BlockSize> Iv() const {
    return std::span<const std::uint8_t, Rijndael256::BlockSize>(_iv.data(),
                                                                 Rijndael256::BlockSize);
  }

  const Crypto* _crypto;
  Rijndael256 _cipher;
  Bytes _iv;  // always 32 bytes
};

}  // namespace hs
