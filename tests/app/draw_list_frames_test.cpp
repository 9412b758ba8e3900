// Every frame's draw list is the one a builder with nothing kept from earlier frames makes of
// the same frame: the real game in-process over a bot run, two scripted sessions and a crowd
// of zombies standing round the player. The builder under test runs in the Draw stage like the
// game's own, frame after frame; after each frame a fresh builder draws the same hierarchy and
// both lists must agree bit for bit (floats compared by their bits, so -0 and NaN count).
// Each run prints a digest of all its frames' lists, to compare builds by hand.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/asset_paths.hpp"
#include "testing/game_probe.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "app/settings_loader.hpp"
#include "testing/testing_port.hpp"
#include "host/services/draw_list.hpp"
#include "host/draw/draw_list_builder.hpp"
#include "platform/headless/memory_storage.hpp"
#include "player/player_controller.hpp"
#include "world/world_controller.hpp"

namespace hs {
namespace {

// FNV-1a over 32-bit words.
class Digest {
 public:
  void Add(std::uint32_t word) {
    for (int i = 0; i < 4; ++i) {
      _value = (_value ^ ((word >> (8 * i)) & 0xFFu)) * 0x100000001B3ull;
    }
  }
  void Add(float v) { Add(std::bit_cast<std::uint32_t>(v)); }
  void Add(int v) { Add(static_cast<std::uint32_t>(v)); }
  void Add(bool v) { Add(static_cast<std::uint32_t>(v)); }
  template <class E>
    requires std::is_enum_v<E>
  void Add(E v) {
    Add(static_cast<std::uint32_t>(v));
  }
  void Add(Vector2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(Color c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(const DrawRect& r) {
    Add(r.x);
    Add(r.y);
    Add(r.width);
    Add(r.height);
  }
  void Add(const Fill& f) {
    Add(f.method);
    Add(f.amount);
    Add(f.origin);
    Add(f.clockwise);
  }
  void Add(const TextLayoutStyle& s) {
    Add(s.alignment);
    Add(s.wrap);
    Add(s.clipVertical);
    Add(s.lineSpacing);
  }
  void Add(std::string_view text) {
    Add(static_cast<std::uint32_t>(text.size()));
    for (const char c : text) Add(static_cast<std::uint32_t>(static_cast<unsigned char>(c)));
  }
  std::uint64_t Value() const { return _value; }

 private:
  std::uint64_t _value = 0xCBF29CE484222325ull;
};

void AddLabel(Digest& d, const DrawList& list, const TextLabel& label) {
  d.Add(label.rect);
  d.Add(label.layout);
  d.Add(static_cast<std::uint32_t>(label.runCount));
  for (const TextRun& run : list.RunsOf(label)) {
    d.Add(list.TextOf(run));
    d.Add(run.color);
    d.Add(run.size);
    d.Add(run.bold);
  }
}

// One digest per part of the list, so a mismatch says where it is.
struct ListDigests {
  std::uint64_t view = 0;
  std::uint64_t world = 0;
  std::uint64_t canvas = 0;

  bool operator==(const ListDigests&) const = default;
};

ListDigests DigestsOf(const DrawList& list) {
  Digest view;
  view.Add(list.clearColor);
  view.Add(list.camera.center);
  view.Add(list.camera.halfHeight);
  Digest world;
  for (const WorldItem& item : list.WorldItems()) {
    world.Add(item.kind);
    world.Add(static_cast<int>(item.clip));
    if (item.clip != kNoClip) world.Add(list.Clips()[static_cast<std::size_t>(item.clip)]);
    world.Add(static_cast<int>(item.sortingLayer));
    world.Add(static_cast<int>(item.orderInLayer));
    if (item.kind == WorldItemKind::Sprite) {
      const WorldSprite& s = list.Sprites()[item.index];
      world.Add(static_cast<int>(s.sprite));
      world.Add(s.position);
      world.Add(s.size);
      world.Add(s.rotation);
      world.Add(s.tint);
      world.Add(s.flipX);
      world.Add(s.flipY);
      world.Add(s.mode);
      world.Add(s.pixelsPerUnit);
      world.Add(s.fill);
      world.Add(static_cast<int>(s.sortingLayer));
      world.Add(static_cast<int>(s.orderInLayer));
    } else {
      const WorldTextStyle& style = list.WorldTextStyles()[item.index];
      world.Add(style.rect);
      world.Add(style.unitsPerPixel);
      world.Add(static_cast<int>(style.sortingLayer));
      world.Add(static_cast<int>(style.orderInLayer));
      AddLabel(world, list, list.WorldTexts()[item.index]);
    }
  }
  Digest canvas;
  for (const CanvasItem& item : list.CanvasItems()) {
    canvas.Add(item.kind);
    canvas.Add(static_cast<int>(item.clip));
    if (item.clip != kNoClip) canvas.Add(list.Clips()[static_cast<std::size_t>(item.clip)]);
    if (item.kind == CanvasItemKind::Image) {
      const CanvasImage& i = list.Images()[item.index];
      canvas.Add(static_cast<int>(i.sprite));
      canvas.Add(i.rect);
      canvas.Add(i.color);
      canvas.Add(i.mode);
      canvas.Add(i.pixelScale);
      canvas.Add(i.fill);
      canvas.Add(i.rotation);
      canvas.Add(i.pivot);
      canvas.Add(i.preserveAspect);
    } else {
      AddLabel(canvas, list, list.Texts()[item.index]);
    }
  }
  return {view.Value(), world.Value(), canvas.Value()};
}

// The game in-process, with a builder of ours in its Draw stage beside the game's own.
class DrawnGame {
 public:
  DrawnGame(bool bot, const std::string& script, std::vector<std::string> assignments = {}) {
    _options.assignments = std::move(assignments);
    _options.headless = true;
    _options.frames = 1 << 30;
    _options.seed = 20261222;
    _options.bot = bot;
    if (!script.empty()) _options.script = std::string(HS_SOURCE_DIR) + "/tests/e2e/" + script;
    _assets = FindAssetPaths("", "");
    Result<Settings> settings = LoadSettings(_options, _assets);
    if (settings) _settings = std::move(settings).Value();
    _game = std::make_unique<HeadlessGame>(_options, _settings, _assets, _storage);
    _started = _game->Start();
    _builder = std::make_unique<DrawListBuilder>(_game->GetEngine());
  }

  bool Started() const { return static_cast<bool>(_started); }
  HeadlessGame& Game() { return *_game; }

  // Steps one frame and compares our builder's list with a fresh builder's; false (with a
  // failure) when they differ.
  bool StepAndCompare() {
    const Status step = _game->Step();
    EXPECT_TRUE(step) << step.Message();
    const ListDigests kept = DigestsOf(_builder->List());
    DrawListBuilder fresh(_game->GetEngine());
    fresh.Build();
    const ListDigests made = DigestsOf(fresh.List());
    _all.Add(static_cast<std::uint32_t>(kept.world));
    _all.Add(static_cast<std::uint32_t>(kept.world >> 32));
    _all.Add(static_cast<std::uint32_t>(kept.canvas));
    _all.Add(static_cast<std::uint32_t>(kept.canvas >> 32));
    _all.Add(static_cast<std::uint32_t>(kept.view));
    EXPECT_EQ(kept.view, made.view) << "camera or clear colour, frame " << _game->Frame();
    EXPECT_EQ(kept.world, made.world) << "world items, frame " << _game->Frame() << " ("
                                      << _builder->List().Sprites().size() << " sprites)";
    EXPECT_EQ(kept.canvas, made.canvas) << "canvas items, frame " << _game->Frame();
    return step && kept == made;
  }

  // Runs `frames` frames, calling `before` ahead of each, stopping at the first that differs.
  template <class F>
  void Run(int frames, const char* name, F before) {
    for (int i = 0; i < frames; ++i) {
      before();
      if (!StepAndCompare()) return;
    }
    std::printf("%s: %d frames, draw lists digest %016llx\n", name, frames,
                static_cast<unsigned long long>(_all.Value()));
  }

 private:
  LaunchOptions _options;
  AssetPaths _assets;
  Settings _settings;
  MemoryStorage _storage;
  std::unique_ptr<HeadlessGame> _game;
  Status _started;
  std::unique_ptr<DrawListBuilder> _builder;
  Digest _all;
};

TEST(DrawListFrames, EveryFrameOfABotRunIsWhatAFreshBuilderDraws) {
  DrawnGame game(true, "");
  ASSERT_TRUE(game.Started());
  game.Run(3000, "bot run", [] {});
}

TEST(DrawListFrames, EveryFrameOfTheScriptedSessionsIsWhatAFreshBuilderDraws) {
  for (const char* script : {"golden_session.jsonl", "touches_and_keys.jsonl"}) {
    SCOPED_TRACE(script);
    DrawnGame game(false, script);
    ASSERT_TRUE(game.Started());
    game.Run(2000, script, [] {});
  }
}

// Zombies standing round the player, animating, sorted by depth, with coins lying about: most
// sprites keep their place from frame to frame while their frames and orders change.
TEST(DrawListFrames, EveryFrameOfACrowdRoundThePlayerIsWhatAFreshBuilderDraws) {
  DrawnGame game(false, "", {"screens.firstUI=Game"});  // straight into a run
  ASSERT_TRUE(game.Started());
  for (int i = 0; i < 6000 && !(WorldController::Instance != nullptr &&
                                WorldController::Instance->IsLivePlay());
       ++i) {
    ASSERT_TRUE(game.Game().Step());
  }
  WorldController* world = WorldController::Instance;
  ASSERT_TRUE(world != nullptr && world->IsLivePlay());
  for (int i = 0; i < 100; ++i) {
    const float a = static_cast<float>(i) * 0.37f;
    world->SpawnZombie({6.0f * std::cos(a), 3.0f * std::sin(a), 0.0f}, {0.0f, 0.0f, 0.0f});
  }
  for (int i = 0; i < 30; ++i) {
    const float a = static_cast<float>(i) * 0.21f;
    world->spawnCoin({7.5f * std::cos(a), 3.6f * std::sin(a), 0.0f});
  }
  game.Run(600, "crowd", [world] {
    if (PlayerController* player = world->Player()) player->setHealth(150);
  });
}

}  // namespace
}  // namespace hs
