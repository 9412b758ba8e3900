#pragma once
// The install identifier: a random UUID (version 4) made at the first launch and kept in the
// data folder as the file "install-id", so it survives restarts and goes away with the data.
// It is never derived from the hardware.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/services/storage.hpp"
#include "util/result.hpp"

namespace hs {

class InstallId {
 public:
  static constexpr std::string_view kFileName = "install-id";

  // Fills 16 bytes from the system's secure random source; false when none could be had.
  using RandomBytes = std::function<bool(std::array<std::uint8_t, 16>&)>;

  // The stored identifier. When the file is missing, or holds anything but one UUID (a
  // damaged file is logged and replaced), a new one is made and written atomically. An error
  // only when no random bytes could be had; a failed write is logged and the new identifier is
  // still returned (it then lasts for this run only).
  static Result<std::string> LoadOrCreate(Storage& storage, const RandomBytes& randomBytes);

  // Lower-case "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" with the version and variant bits set.
  static std::string FormatUuidV4(std::array<std::uint8_t, 16> bytes);
  // True for a lower- or upper-case UUID text of 36 characters.
  static bool IsUuid(std::string_view text);
};

}  // namespace hs
