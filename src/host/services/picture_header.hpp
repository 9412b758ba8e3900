#pragma once
// The pixel size of a PNG, JPEG or BMP picture, read from its header without decoding it, so
// a small download that would unpack into a huge image is refused before any allocation.

#include <cstdint>
#include <span>
#include <string_view>

#include "util/result.hpp"

namespace hs {

class PictureHeader {
 public:
  enum class Format : std::uint8_t { Png, Jpeg, Bmp };

  Format format = Format::Png;
  int width = 0;   // pixels, > 0
  int height = 0;  // pixels, > 0

  // An error for any other format, a truncated header or a zero size.
  static Result<PictureHeader> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace hs
