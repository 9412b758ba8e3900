/*
 * Checks that a sprite library keeps one id per name: adding a name again swaps the picture behind
 * the existing id, while an unknown name maps to kNoSprite, for which Get returns null.
 */
#include <gtest/gtest.h>

#include "host/services/sprite.hpp"

namespace hs {

TEST(SpriteLibrary, AddingTheSameNameReplacesAndKeepsTheId) {
  SpriteLibrary lib;
  const SpriteId a = lib.Add({.name = "coin", .width = 2, .height = 1, .rgba = {1, 2}});
  const SpriteId b = lib.Add({.name = "boat", .width = 1, .height = 1, .rgba = {3}});
  const SpriteId again = lib.Add({.name = "coin", .width = 1, .height = 1, .rgba = {9}});
  EXPECT_NE(a, b);
  EXPECT_EQ(a, again);
  EXPECT_EQ(lib.Get(a)->width, 1);
  EXPECT_EQ(lib.Find("boat"), b);
  EXPECT_EQ(lib.Find("missing"), kNoSprite);
  EXPECT_EQ(lib.Get(kNoSprite), nullptr);
}

}  // namespace hs
