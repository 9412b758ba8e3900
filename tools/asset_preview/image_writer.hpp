#pragma once
// An RGBA picture for the preview tool and a minimal PNG writer (zlib stored blocks, no
// compression library needed).

#include <cstdint>
#include <string>
#include <vector>

#include "host/services/sprite.hpp"

namespace hs_tools {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgba;  // 0xRRGGBBAA, row 0 at the top

  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h), 0x000000ffu) {}
  void Set(int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) rgba[static_cast<std::size_t>(y * width + x)] = c;
  }
  // Alpha-blends `c` over the pixel.
  void Blend(int x, int y, std::uint32_t c);
  // Draws `sprite` with its top-left pixel at (x, y), each pixel a scale x scale block,
  // multiplied by `tint`.
  void Blit(const hs::SpriteImage& sprite, int x, int y, int scale, bool flipX, std::uint32_t tint);
};

void WritePng(const std::string& path, const Image& image);

}  // namespace hs_tools
