#pragma once
// Turns a downloaded picture (PNG, JPEG, GIF or BMP bytes) into a SpriteImage. Pictures come
// from servers, so the decoder reads the size from the header first and refuses anything wider
// or taller than the limit before decoding a single pixel.

#include <cstdint>
#include <span>

#include "host/services/sprite.hpp"
#include "util/result.hpp"

namespace hs {

struct PictureLimits {
  int maxWidth = 1024;   // pixels
  int maxHeight = 1024;  // pixels
};

class PictureDecoder {
 public:
  virtual ~PictureDecoder() = default;

  // The picture as RGBA (0xRRGGBBAA, row 0 at the top), name empty, pivot (0.5, 0.5) and 100
  // pixels per unit; an error for garbage, an unknown format or a picture over the limit.
  virtual Result<SpriteImage> Decode(std::span<const std::uint8_t> bytes) const = 0;
};

}  // namespace hs
