/*
 * Composes scaled sprites into an in-memory picture and saves it as a PNG. Blit passes each
 * tinted, mirrored pixel to Blend, which clips it and mixes it into the image. WritePng then
 * serialises the rows, wraps them in a zlib stream and sends each section through Chunk, which
 * frames it with length and checksum. Colours are 0xRRGGBBAA throughout, so shift 24 is red and
 * shift 0 is alpha.
 */
#include "image_writer.hpp"

#include <algorithm>
#include <array>
#include <fstream>

namespace hs_tools {
namespace {

// The CRC is inverted on entry and exit, so an earlier result can be passed as `crc` to continue
// over more data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

void Chunk(std::ofstream& file, const char* type, const std::vector<std::uint8_t>& body) {
  std::vector<std::uint8_t> bytes;
  Put32(bytes, static_cast<std::uint32_t>(body.size()));
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), body.begin(), body.end());
  // The checksum covers type and body but not the four length bytes, hence the offset.
  const std::uint32_t crc = Crc32(bytes.data() + 4, bytes.size() - 4);
  Put32(bytes, crc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::uint8_t Channel(std::uint32_t c, int shift) { return static_cast<std::uint8_t>(c >> shift); }

}  // namespace

void Image::Blend(int x, int y, std::uint32_t c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const std::uint32_t a = c & 0xff;
  if (a == 0) return;
  std::uint32_t& d = rgba[static_cast<std::size_t>(y * width + x)];
  if (a == 255) {
    d = c;
    return;
  }
  // The result is always opaque. Red 255 at alpha 128 over black gives 255 * 128 / 255 = 128.
  std::uint32_t out = 0xff;
  for (int shift = 24; shift >= 8; shift -= 8) {
    const std::uint32_t s = Channel(c, shift), t = Channel(d, shift);
    out |= ((s * a + t * (255 - a)) / 255) << shift;
  }
  d = out;
}

void Image::Blit(const hs::SpriteImage& sprite, int x, int y, int scale, bool flipX,
                 std::uint32_t tint) {
  for (int sy = 0; sy < sprite.height; ++sy) {
    for (int sx = 0; sx < sprite.width; ++sx) {
      std::uint32_t c = sprite.rgba[static_cast<std::size_t>(sy * sprite.width + sx)];
      if (tint != 0xffffffffu) {
        std::uint32_t m = 0;
        // Alpha is multiplied too, so a tint can fade a sprite: 200 tinted by 128 gives 100,
        // rounded down.
        for (int shift = 24; shift >= 0; shift -= 8) {
          m |= (Channel(c, shift) * Channel(tint, shift) / 255u) << shift;
        }
        c = m;
      }
      const int dx = flipX ? sprite.width - 1 - sx : sx;
      for (int j = 0; j < scale; ++j) {
        for (int i = 0; i < scale; ++i) Blend(x + dx * scale + i, y + sy * scale + j, c);
      }
    }
  }
}

void WritePng(const std::string& path, const Image& image) {
  std::ofstream file(path, std::ios::binary);
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  file.write(reinterpret_cast<const char*>(signature), sizeof signature);
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(image.width));
  Put32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  Chunk(file, "IHDR", header);

  std::vector<std::uint8_t> raw;
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t c = image.rgba[static_cast<std::size_t>(y * image.width + x)];
      raw.insert(raw.end(), {Channel(c, 24), Channel(c, 16), Channel(c, 8), Channel(c, 0)});
    }
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  // Adler-32 of the uncompressed rows, which zlib expects after the last block, high byte first.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block's length has 16 bits, so 70000 bytes split into 65535 and 4465. Testing `pos ==
  // 0` gives empty data its one final block.
  for (std::size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n >= raw.size();
    z.push_back(last ? 1 : 0);
    // Length and then its complement, both low byte first, unlike the big-endian fields Put32
    // writes.
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    if (last) break;
  }
  Put32(z, (b << 16) | a);
  Chunk(file, "IDAT", z);
  Chunk(file, "IEND", {});
}

}  // namespace hs_tools
