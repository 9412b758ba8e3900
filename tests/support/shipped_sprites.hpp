#pragma once
// The shipped art (assets/sprites) in the shared sprite library, for suites that build prefabs,
// animators or whole scenes: call LoadShippedSprites() from SetUpTestSuite. It loads once per
// test process; later calls find it there. Errors in the art are the shipped-sprites test's to
// report (tests/host/render/shipped_sprites_test.cpp).

#include <string>

#include "host/render/pixel_art.hpp"
#include "host/services/sprite.hpp"

namespace hs::testing {

inline void LoadShippedSprites() {
  static const bool loaded = [] {
    PixelArt::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/sprites", SpriteLibrary::Shared());
    return true;
  }();
  (void)loaded;
}

}  // namespace hs::testing
