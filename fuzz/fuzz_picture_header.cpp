// Downloaded bytes reach the picture header reader and the address check before anything else
// looks at them: neither may read out of bounds or accept a size it did not find.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/services/picture_header.hpp"
#include "host/services/url_policy.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto header = hs::PictureHeader::Read(std::span<const std::uint8_t>(data, size));
  if (header.IsOk() && (header.Value().width <= 0 || header.Value().height <= 0)) __builtin_trap();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)hs::UrlPolicy::CheckOpenable(text);
  (void)hs::UrlPolicy::CheckFetchable(text);
  (void)hs::UrlPolicy::ForLog(text);
  return 0;
}
