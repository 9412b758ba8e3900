/*
 * Decodes picture data from memory into a SpriteImage with one 32-bit value per pixel. Decode
 * checks the size in the header and the data length, lets SDL_image decode, checks the real size,
 * then converts the format and copies the rows. A failed step returns an Error with the reason,
 * and surfaces created up to then are freed.
 */
#include "platform/sdl/sdl_picture_decoder.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>
#include <string>

#include "host/services/picture_header.hpp"

namespace hs {
namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

SdlPictureDecoder::SdlPictureDecoder(PictureLimits limits)
    : _limits(limits), _imageFormats(IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG)) {}

SdlPictureDecoder::~SdlPictureDecoder() {
  // Balances IMG_Init only if it made at least one format available.
  if (_imageFormats != 0) IMG_Quit();
}

Result<SpriteImage> SdlPictureDecoder::Decode(std::span<const std::uint8_t> bytes) const {
  Result<PictureHeader> header = PictureHeader::Read(bytes);
  if (!header) return header.GetError();
  const std::string limit = SizeText(_limits.maxWidth, _limits.maxHeight);
  // Rejected before any pixels are allocated: at 4 bytes each, 10000x10000 would need 400 MB.
  if (header.Value().width > _limits.maxWidth || header.Value().height > _limits.maxHeight) {
    return Error{"picture of " + SizeText(header.Value().width, header.Value().height) +
                 " is larger than " + limit};
  }
  // SDL takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return Error{"picture data too long"};
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) return Error{std::string("cannot read picture: ") + SDL_GetError()};
  // The 1 makes SDL_image close the source, whether or not decoding succeeds.
  SDL_Surface* decoded = IMG_Load_RW(source, 1);
  if (decoded == nullptr) return Error{std::string("cannot decode picture: ") + IMG_GetError()};
  if (decoded->w > _limits.maxWidth || decoded->h > _limits.maxHeight || decoded->w <= 0 ||
      decoded->h <= 0) {
    // The text is built first because it reads the surface that is freed next.
    const std::string size = SizeText(decoded->w, decoded->h);
    SDL_FreeSurface(decoded);
    return Error{"picture of " + size + " is outside 1x1.." + limit};
  }
  // RGBA8888 is one 32-bit value per pixel with red in the top byte: exactly 0xRRGGBBAA.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(decoded);
  if (rgba == nullptr) return Error{std::string("cannot convert picture: ") + SDL_GetError()};

  SpriteImage image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixelsPerUnit = 100.0f;
  image.pivot = {0.5f, 0.5f};
  image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  SDL_LockSurface(rgba);
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * sizeof(std::uint32_t);
  for (int y = 0; y < image.height; ++y) {
    // Surface rows may be padded, so the source advances by pitch bytes and the target by width
    // pixels. For a width of 3, row 2 starts at target element 6 and source byte 2 * pitch, and 12
    // bytes are copied.
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width),
                pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace hs
