/*
 * Finds a picture's format and pixel size from its leading bytes. Read matches the signature and
 * passes the buffer to that format's reader. PNG and BMP sizes sit at fixed offsets, while the
 * JPEG reader walks the segments until it meets a frame header. The sizes found go through Sized,
 * which checks their range. The Be and Le helpers do not check bounds, so a reader tests the
 * length before calling them.
 */
#include "host/services/picture_header.hpp"

#include <algorithm>
#include <cstdlib>

namespace hs {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

std::uint32_t Be32(ByteSpan b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | std::uint32_t{b[at + 3]};
}
std::uint32_t Be16(ByteSpan b, std::size_t at) { return (std::uint32_t{b[at]} << 8) | b[at + 1]; }
std::int32_t Le32(ByteSpan b, std::size_t at) {
  return static_cast<std::int32_t>(std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
                                   (std::uint32_t{b[at + 2]} << 16) |
                                   (std::uint32_t{b[at + 3]} << 24));
}

// Takes 64-bit values so that a PNG width of 0x80000000 arrives positive and is refused here,
// instead of turning negative as an int.
Result<PictureHeader> Sized(PictureHeader::Format format, std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
    return Error{"picture header gives no valid size"};
  }
  return PictureHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

Result<PictureHeader> ReadPng(ByteSpan b) {
  // Signature (8), IHDR length (4) and type (4), then width and height.
  if (b.size() < 24 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') {
    return Error{"PNG without a header chunk"};
  }
  return Sized(PictureHeader::Format::Png, Be32(b, 16), Be32(b, 20));
}

bool IsStartOfFrame(std::uint8_t marker) {
  // C4, C8 and CC fall inside the range but do not start a frame.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

Result<PictureHeader> ReadJpeg(ByteSpan b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return Error{"JPEG segment without a marker"};
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) break;  // end of image, or scan data before a frame
    const std::uint32_t length = Be16(b, at + 2);
    if (length < 2) return Error{"JPEG segment with a bad length"};
    if (IsStartOfFrame(marker)) {
      // Nine bytes cover marker (2), length (2), sample precision (1), height (2) and width (2),
      // with the height first.
      if (at + 9 > b.size()) break;
      return Sized(PictureHeader::Format::Jpeg, Be16(b, at + 7), Be16(b, at + 5));
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 leads
    // to 20.
    at += 2 + length;
  }
  return Error{"JPEG without a frame header"};
}

Result<PictureHeader> ReadBmp(ByteSpan b) {
  if (b.size() < 26) return Error{"BMP header cut short"};
  const std::int64_t width = Le32(b, 18);
  // Widening before llabs gives -2147483648 a positive counterpart, which Sized then refuses as
  // too large.
  const std::int64_t height = std::llabs(static_cast<long long>(Le32(b, 22)));  // < 0: top-down
  return Sized(PictureHeader::Format::Bmp, width, height);
}

}  // namespace

Result<PictureHeader> PictureHeader::Read(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin())) return ReadPng(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return ReadJpeg(bytes);
  }
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ReadBmp(bytes);
  return Error{"unsupported picture format (PNG, JPEG or BMP expected)"};
}

}  // namespace hs
