#pragma once
// SHA-256 and Base64 through OpenSSL's EVP functions.

#include "host/services/crypto.hpp"

namespace hs {

class OpenSslCrypto final : public Crypto {
 public:
  std::string Sha256Hex(std::string_view bytes) const override;
  bool Sha256HexInto(std::string_view bytes, Sha256HexDigits& out) const override;
  using Crypto::Base64Encode;
  std::string Base64Encode(std::string_view bytes) const override;
  Result<Bytes> Base64Decode(std::string_view text) const override;
};

}  // namespace hs
