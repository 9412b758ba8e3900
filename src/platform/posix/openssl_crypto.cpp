#include "platform/posix/openssl_crypto.hpp"

#include <openssl/evp.h>

#include <limits>

namespace hs {
namespace {

bool IsBase64Alphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

// Number of "=" at the end of a well-formed text, or -1 when the text is not strict Base64.
int PaddingOf(std::string_view text) {
  if (text.size() % 4 != 0) return -1;
  int padding = 0;
  while (padding < 2 && text.size() > static_cast<std::size_t>(padding) &&
         text[text.size() - 1 - static_cast<std::size_t>(padding)] == '=') {
    ++padding;
  }
  for (std::size_t i = 0; i + static_cast<std::size_t>(padding) < text.size(); ++i) {
    if (!IsBase64Alphabet(text[i])) return -1;
  }
  return padding;
}

// The SHA-256 implementation, fetched from the default provider once: handing EVP_sha256() to
// every digest makes OpenSSL 3 look the implementation up again each time. Shared read-only
// by all threads; it lives until the process ends.
const EVP_MD* Sha256() {
  static const EVP_MD* const md = []() -> const EVP_MD* {
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return fetched != nullptr ? fetched : EVP_sha256();
  }();
  return md;
}

}  // namespace

std::string OpenSslCrypto::Sha256Hex(std::string_view bytes) const {
  Sha256HexDigits digits;
  if (!Sha256HexInto(bytes, digits)) return {};  // only on allocation failure inside OpenSSL
  return std::string(digits.data(), digits.size());
}

bool OpenSslCrypto::Sha256HexInto(std::string_view bytes, Sha256HexDigits& out) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, Sha256(), nullptr) != 1 ||
      length * 2 != out.size()) {
    return false;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < length; ++i) {
    out[2 * i] = kDigits[digest[i] >> 4];
    out[2 * i + 1] = kDigits[digest[i] & 0x0F];
  }
  return true;
}

std::string OpenSslCrypto::Base64Encode(std::string_view bytes) const {
  if (bytes.empty()) return {};
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  // EVP_EncodeBlock takes an int length; encode in chunks of whole 3-byte groups for huge inputs.
  constexpr std::size_t kChunk = 3 * (1 << 20);
  std::size_t written = 0;
  for (std::size_t start = 0; start < bytes.size(); start += kChunk) {
    const std::size_t count = std::min(kChunk, bytes.size() - start);
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                  reinterpret_cast<const unsigned char*>(bytes.data() + start),
                                  static_cast<int>(count));
    written += static_cast<std::size_t>(n);
  }
  out.resize(written);
  return out;
}

Result<Bytes> OpenSslCrypto::Base64Decode(std::string_view text) const {
  const int padding = PaddingOf(text);
  if (padding < 0) return Error{"not a Base64 text"};
  if (text.empty()) return Bytes{};
  Bytes out(text.size() / 4 * 3);
  constexpr std::size_t kChunk = 4 * (1 << 20);
  std::size_t written = 0;
  for (std::size_t start = 0; start < text.size(); start += kChunk) {
    const std::size_t count = std::min(kChunk, text.size() - start);
    const int n = EVP_DecodeBlock(out.data() + written,
                                  reinterpret_cast<const unsigned char*>(text.data() + start),
                                  static_cast<int>(count));
    if (n < 0) return Error{"not a Base64 text"};
    written += static_cast<std::size_t>(n);
  }
  // EVP_DecodeBlock counts the bytes that the padding stands for: drop one per "=".
  out.resize(written - static_cast<std::size_t>(padding));
  return out;
}

}  // namespace hs
