// The sprite files in assets/sprites/ load cleanly and hold every sprite the game looks up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/pixel_art.hpp"

namespace hs {
namespace {

// Loads the sprite folder once for the whole suite, as every test only reads the result. The
// pointers are static because the suite-level set-up and tear-down are static functions without a
// fixture object.
class ShippedSprites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    library = new SpriteLibrary();
    // LoadFolder fills the library and returns the file count, sprite count and errors, so the
    // library has to be created first.
    result = new PixelArtFolder(
        PixelArt::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/sprites", *library));
  }
  static void TearDownTestSuite() {
    delete library;
    delete result;
  }
  // Looks a sprite up by name in two steps, name to handle and handle to image. The tests count on
  // nullptr for a name that isn't there.
  static const SpriteImage* Get(const std::string& name) { return library->Get(library->Find(name)); }

  static SpriteLibrary* library;
  static PixelArtFolder* result;
};

// Null until SetUpTestSuite has run.
SpriteLibrary* ShippedSprites::library = nullptr;
PixelArtFolder* ShippedSprites::result = nullptr;

// Builds the list that the existence and hair tests walk. A sprite the game newly looks up has to
// be added here to be covered.
std::vector<std::string> ExpectedNames() {
  std::vector<std::string> names;
  // Frame numbers start at 0, so a count of 6 for "coin_" gives coin_0 to coin_5.
  const auto frames = [&](const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  };
  for (const char* facing : {"front", "back", "left", "right"}) {
    frames(std::string("player_") + facing + "_", 4);
    // Each hair name is the body name with "hair_" after "player_"; the hair test relies on this
    // to find the pairs.
    frames(std::string("player_hair_") + facing + "_", 4);
    frames(std::string("player_") + facing + "_attack_", 3);
    frames(std::string("player_hair_") + facing + "_attack_", 3);
  }
  frames("zombie_idle_", 2);
  frames("zombie_walk_", 4);
  frames("zombie_attack_", 3);
  frames("zombie_death_", 4);
  frames("coin_", 6);
  frames("catapult_", 4);
  frames("water_", 3);
  frames("water_far_", 3);
  frames("water_foam_", 3);
  frames("hit_", 3);
  frames("splash_", 3);
  for (const char* name :
       {"sword", "boat", "bullet", "catapult_stone", "quay_left", "quay_middle", "quay_right",
        "bridge", "shadow", "particle_dot", "particle_puff", "bollard", "crate", "barrel", "lamp_post", "lamp_glow",
        "joystick_base", "joystick_knob", "button_attack", "button_fire", "button_catapult",
        "button_cooldown", "health_ring_back", "health_ring_fill", "panel", "panel_dark",
        "panel_wood", "button_green", "button_orange", "button_red", "button_blue",
        "button_grey", "bar_back", "bar_fill", "white", "icon_coin", "icon_video",
        "icon_pause", "icon_play", "icon_home", "icon_replay", "icon_star", "icon_mission",
        "icon_close", "icon_check", "icon_settings", "icon_shop", "icon_heart",
        "icon_music_on", "icon_music_off", "icon_sound_on", "icon_sound_off",
        "icon_vibrate_on", "icon_vibrate_off", "icon_tutorial_on", "icon_tutorial_off",
        "logo_badge"}) {
    names.emplace_back(name);
  }
  return names;
}

TEST_F(ShippedSprites, EveryFileParsesWithoutErrors) {
  // One failure per error, so a single run shows them all.
  for (const std::string& e : result->errors) ADD_FAILURE() << e;
  // Without this, an empty folder could pass, since zero sprites would equal zero library entries.
  EXPECT_GE(result->fileCount, 1);
  EXPECT_EQ(result->spriteCount, library->Count());  // no name is defined in two files
}

TEST_F(ShippedSprites, EveryNameTheGameLooksUpExists) {
  for (const std::string& name : ExpectedNames()) {
    const SpriteImage* image = Get(name);
    // Ends the test at the first missing name, because the next lines read through the pointer.
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(image->width * image->height)) << name;
    EXPECT_EQ(image->pixelsPerUnit, 16.0f) << name;
  }
}

TEST_F(ShippedSprites, HairLayersMatchTheirBodyFrameAndAreTintable) {
  for (const std::string& name : ExpectedNames()) {
    // rfind with position 0 matches only at the start, so this skips names without the prefix.
    if (name.rfind("player_hair_", 0) != 0) continue;
    // The prefix is 12 characters long: "player_hair_left_attack_1" leaves "left_attack_1", whose
    // body is "player_left_attack_1".
    const SpriteImage* body = Get("player_" + name.substr(12));
    const SpriteImage* hair = Get(name);
    ASSERT_NE(body, nullptr) << name;
    ASSERT_NE(hair, nullptr) << name;
    // Equal size and pivot make the hair cover the body exactly when both are drawn at the same
    // position.
    EXPECT_EQ(hair->width, body->width) << name;
    EXPECT_EQ(hair->height, body->height) << name;
    EXPECT_EQ(hair->pivot.x, body->pivot.x) << name;
    EXPECT_EQ(hair->pivot.y, body->pivot.y) << name;
    // Tinting multiplies, so the hair itself is grey: red, green and blue equal.
    for (std::uint32_t p : hair->rgba) {
      const std::uint32_t r = p >> 24, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
      // The lowest byte is alpha. Fully transparent pixels may hold any colour, as it never shows.
      if ((p & 0xff) != 0 && !(r == g && g == b)) {
        ADD_FAILURE() << name << " has a coloured pixel " << std::hex << p;
        // Leaves only the pixel loop: one failure per sprite is enough, and the next hair sprite
        // is still checked.
        break;
      }
    }
  }
}

TEST_F(ShippedSprites, AnimationFramesShareTheirSizeAndPivot) {
  for (const char* prefix : {"zombie_walk_", "zombie_attack_", "zombie_death_", "coin_",
                             "catapult_", "water_", "water_far_", "player_front_"}) {
    const SpriteImage* first = Get(std::string(prefix) + "0");
    ASSERT_NE(first, nullptr) << prefix;
    // Compares frames 1 and 2 with frame 0; the shortest of these sets have just three frames.
    for (int i = 1; i < 3; ++i) {
      const SpriteImage* frame = Get(prefix + std::to_string(i));
      ASSERT_NE(frame, nullptr) << prefix << i;
      EXPECT_EQ(frame->width, first->width) << prefix << i;
      EXPECT_EQ(frame->height, first->height) << prefix << i;
      EXPECT_EQ(frame->pivot.y, first->pivot.y) << prefix << i;
    }
  }
  // Ties two animations of the same figure together, from the first walking frame to the last
  // dying one.
  EXPECT_EQ(Get("zombie_walk_0")->width, Get("zombie_death_3")->width);
}

TEST_F(ShippedSprites, WorldPiecesHaveTheSizesTheSceneIsLaidOutWith) {
  // Water: a 4-unit segment; 18 of them make the 72-unit strip.
  EXPECT_EQ(Get("water_0")->width, 64);
  // Multiplies before the integer division by 16 pixels per unit: 18 x 64 / 16 = 72.
  EXPECT_GE(18 * Get("water_0")->width / 16, 70);
  // Quay: 3 units of deck over half a unit of wall, pieces of equal height.
  for (const char* piece : {"quay_left", "quay_middle", "quay_right"}) {
    // 3.5 units at 16 pixels each make 56 pixels.
    EXPECT_EQ(Get(piece)->height, 56) << piece;
    // The pivot is 8 pixels, half a unit, above the bottom edge, where the wall ends and the deck
    // begins. As a fraction that is 8 / 56, which has no exact float value, hence the tolerance.
    EXPECT_NEAR(Get(piece)->pivot.y * 56.0f, 8.0f, 1e-3f) << piece;
  }
  // Nine-slice art has borders that leave a middle to stretch.
  for (const char* sliced : {"panel", "panel_dark", "panel_wood", "button_green", "bar_back"}) {
    const SpriteImage* s = Get(sliced);
    EXPECT_GT(s->border[0] + s->border[2], 0) << sliced;
    // Strictly less, so at least one column is left between the side borders; the next line asks
    // the same of the rows.
    EXPECT_LT(s->border[0] + s->border[2], s->width) << sliced;
    EXPECT_LT(s->border[1] + s->border[3], s->height) << sliced;
  }
  // Radial overlays line up with what they cover.
  EXPECT_EQ(Get("health_ring_fill")->width, Get("health_ring_back")->width);
  EXPECT_EQ(Get("button_cooldown")->width, Get("button_fire")->width);
}

}  // namespace
}  // namespace hs
