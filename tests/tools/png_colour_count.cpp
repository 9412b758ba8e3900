// Test helper: prints how many distinct colours a PNG holds and fails (exit 1) below a minimum,
// so a screenshot test can tell a drawn scene from a blank or single-logo frame.
// Usage: png_colour_count FILE MIN_COLOURS

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png_colour_count FILE MIN_COLOURS\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (loaded == nullptr) {
    std::fprintf(stderr, "cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return 1;
  std::unordered_set<Uint32> colours;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) +
                                                      y * rgba->pitch);
    for (int x = 0; x < rgba->w; ++x) colours.insert(row[x]);
  }
  const long minimum = std::strtol(argv[2], nullptr, 10);
  std::printf("%s: %dx%d, %zu colours (at least %ld wanted)\n", argv[1], rgba->w, rgba->h,
              colours.size(), minimum);
  SDL_FreeSurface(rgba);
  return static_cast<long>(colours.size()) >= minimum ? 0 : 1;
}
