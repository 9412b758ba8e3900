#pragma once
// PictureDecoder on SDL_image: the size is checked from the header (PictureHeader) before
// SDL_image decodes anything, and again on the decoded surface.

#include "host/services/picture_decoder.hpp"

namespace hs {

class SdlPictureDecoder final : public PictureDecoder {
 public:
  explicit SdlPictureDecoder(PictureLimits limits = {});
  ~SdlPictureDecoder() override;
  SdlPictureDecoder(const SdlPictureDecoder&) = delete;
  SdlPictureDecoder& operator=(const SdlPictureDecoder&) = delete;

  Result<SpriteImage> Decode(std::span<const std::uint8_t> bytes) const override;

 private:
  PictureLimits _limits;
  int _imageFormats = 0;  // what IMG_Init made available
};

}  // namespace hs
