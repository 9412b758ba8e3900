/*
 * Keeps one random UUID in the data folder. LoadOrCreate reads the stored text, trims its line end
 * and returns it if IsUuid accepts it. Otherwise it draws 16 random bytes, has FormatUuidV4 turn
 * them into text and stores that with a newline.
 */
#include "host/services/install_id.hpp"

#include "host/services/log_stream.hpp"

namespace hs {
namespace {

constexpr std::size_t kUuidLength = 36;

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string_view TrimLineEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string InstallId::FormatUuidV4(std::array<std::uint8_t, 16> bytes) {
  // The upper half of the byte becomes 4 and the lower half stays random: 0xAB turns into 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  // The top two bits become 10, so this digit is 8, 9, a or b: 0xFF turns into 0xBF.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(kUuidLength);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where IsUuid
    // expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0F]);
  }
  return out;
}

bool InstallId::IsUuid(std::string_view text) {
  if (text.size() != kUuidLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !IsHexDigit(text[i])) return false;
  }
  return true;
}

Result<std::string> InstallId::LoadOrCreate(Storage& storage, const RandomBytes& randomBytes) {
  constexpr std::size_t kMaxFileBytes = 256;
  Result<std::string> stored = storage.ReadAll(kFileName, kMaxFileBytes);
  if (stored) {
    const std::string_view text = TrimLineEnd(stored.Value());
    if (IsUuid(text)) return std::string(text);
    LogStream::LogWarning("The install id file \"install-id\" is damaged; making a new one.");
  }
  std::array<std::uint8_t, 16> bytes{};
  // The emptiness test comes first because calling an empty std::function throws.
  if (!randomBytes || !randomBytes(bytes)) {
    return Error{"no secure random source for the install id"};
  }
  std::string id = FormatUuidV4(bytes);
  if (Status written = storage.ReplaceAtomically(kFileName, id + "\n"); !written) {
    LogStream::LogWarning("Could not keep the install id: " + written.Message());
  }
  return id;
}

}  // namespace hs
