/*
 * Turns query text into Base64 cipher text and back. The constructor is private, so key and IV
 * pass the checks in FromSettings first, and Iv() can form its fixed-size span without checking
 * again.
 */
#include "marketing/query_cipher.hpp"

namespace hs {

Result<QueryCipher> QueryCipher::FromSettings(const Crypto& crypto, std::string_view key,
                                              std::string_view ivBase64) {
  const Bytes keyBytes = ToBytes(key);
  const std::optional<Rijndael256> cipher = Rijndael256::Create(keyBytes);
  if (!cipher) {
    // Bytes are counted, not characters: 31 ASCII letters and one two-byte letter make 33 and are
    // refused.
    return Error{"the cipher key must be 32 bytes, not " + std::to_string(keyBytes.size())};
  }
  Result<Bytes> iv = crypto.Base64Decode(ivBase64);
  if (!iv) return Error{"the cipher IV is not valid Base64"};
  if (iv.Value().size() != Rijndael256::BlockSize) {
    return Error{"the cipher IV must decode to 32 bytes, not " + std::to_string(iv.Value().size())};
  }
  return QueryCipher(crypto, *cipher, std::move(iv).Value());
}

std::string QueryCipher::Encrypt(std::string_view plain) const {
  const Bytes bytes = ToBytes(plain);
  return _crypto->Base64Encode(_cipher.EncryptCbcZeroPadded(bytes, Iv()));
}

Result<std::string> QueryCipher::Decrypt(std::string_view base64) const {
  Result<Bytes> cipherBytes = _crypto->Base64Decode(base64);
  if (!cipherBytes) return cipherBytes.GetError();
  Result<Bytes> plain = _cipher.DecryptCbc(cipherBytes.Value(), Iv());
  if (!plain) return plain.GetError();
  // Zero padding records no length, so all trailing zeros go: a 40-byte text fills two 32-byte
  // blocks and loses 24 zeros here.
  Bytes& bytes = plain.Value();
  while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
  return ToText(bytes);
}

}  // namespace hs
