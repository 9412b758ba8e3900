/*
 * Builds the factories behind the pooled objects. Each prefab wraps a lambda that holds its
 * settings by value, so it can run long after the caller's config is gone; when run, it makes a
 * root, adds components and children, and returns the root. Sprites are looked up by name at that
 * moment, not when the prefab is made. Looping art goes through LoopClip or LoopOver, which share
 * one animator controller per key across the objects that use it, and an object whose clip cannot
 * be built simply shows its still sprite.
 */
#include "scenes/game_prefabs.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/animation/animator.hpp"
#include "host/animation/animator_controller.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "host/physics/circle_collider_2d.hpp"
#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "diagnostics/debug.hpp"
#include "host/physics/physics_2d.hpp"
#include "host/core/rect_transform.hpp"
#include "host/services/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/text.hpp"
#include "player/attack.hpp"
#include "player/bullet.hpp"
#include "scenes/depth_sort.hpp"
#include "world/boat.hpp"
#include "world/coin.hpp"
#include "world/floating_text.hpp"
#include "world/water_movement.hpp"
#include "world/zombie.hpp"
#include "world/zombie_animator.hpp"

namespace hs {

namespace {

constexpr float kShimmerFrameSeconds = 0.4f;
// The time of a whole turn, unlike the two values around it, which are per frame: divided by six
// it gives 0.1 s a frame.
constexpr float kCoinSpinSeconds = 0.6f;
constexpr float kBulletFlickerSeconds = 0.12f;
constexpr Vector2 kInterfaceCoinSize{24.0f, 24.0f};  // canvas units
constexpr Vector2 kFloatingTextSize{160.0f, 40.0f};  // canvas units

// With no parent the object becomes a root of the scene.
SceneObject& MakeRoot(Engine& engine, SceneObject* parent, const char* name) {
  return parent != nullptr ? parent->CreateChild(name) : engine.CreateObject(name, nullptr);
}

// A one-state looping clip over `frames`, built once per key (sprite ids stay valid for the
// process). Null (logged) when it cannot be built, e.g. when the art is missing; that is not
// remembered, so art loaded later is picked up.
std::shared_ptr<const AnimatorController> LoopOver(const std::string& key,
                                                   std::vector<std::string> frames,
                                                   float frameSeconds) {
  // The key alone identifies a clip: a second call with the same key but other frames or another
  // speed gets the first clip back.
  static std::map<std::string, std::shared_ptr<const AnimatorController>> built;
  if (auto it = built.find(key); it != built.end()) return it->second;
  // Worked out before the frames are moved away below. Two bullet frames at 0.12 s give a loop of
  // 0.24 s.
  const float length = frameSeconds * static_cast<float>(frames.size());
  auto result = AnimatorController::Build(
      {.states = {{.name = "Loop", .length = length, .loop = true, .frames = std::move(frames)}}});
  if (!result) {
    Debug::LogError("Looping clip \"" + key + "\": " + result.Message());
    return nullptr;
  }
  built.emplace(key, result.Value());
  return result.Value();
}

// A loop over "<prefix>0", "<prefix>1", ... as far as the library has them.
std::shared_ptr<const AnimatorController> LoopClip(const std::string& prefix, float frameSeconds) {
  const SpriteLibrary& sprites = SpriteLibrary::Shared();
  std::vector<std::string> frames;
  // The list's size doubles as the next index, so the scan stops at the first gap: with frames 0,
  // 1 and 3 in the library the loop has two.
  while (sprites.Find(prefix + std::to_string(frames.size())) != kNoSprite) {
    frames.push_back(prefix + std::to_string(frames.size()));
  }
  if (frames.empty()) {
    Debug::LogWarning("No frames \"" + prefix + "0...\" for a looping clip");
    return nullptr;
  }
  // The scan runs at each call but the clip is cached by prefix, so frames added after the first
  // successful build do not join the loop.
  return LoopOver(prefix, std::move(frames), frameSeconds);
}

SpriteRenderer& AddSprite(SceneObject& object, const char* sprite, int layer, int order = 0) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.SetSprite(SpriteLibrary::Shared().Find(sprite));
  renderer.SetSortingLayer(layer);
  renderer.SetSortingOrder(order);
  return renderer;
}

// Order 0 puts the shadow under art at order 1 on the same object; DepthSort keeps that difference
// as it moves the orders with height.
void AddShadow(SceneObject& parent, float scale) {
  SceneObject& shadow = parent.CreateChild("Shadow");
  shadow.SetLocalScale({scale, scale, 1.0f});
  AddSprite(shadow, "shadow", kActorLayer, 0).SetColor({1.0f, 1.0f, 1.0f, 0.6f});
}

}  // namespace

Prefab GamePrefabs::Zombie(const ZombiePrefabSettings& settings) {
  return Prefab([settings](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = MakeRoot(engine, parent, "Zombie");
    // The hs:: is needed, as inside GamePrefabs the bare name finds the factory function and not
    // the component.
    root.AddComponent<hs::Zombie>(hs::Zombie::Settings{.speed = settings.speed});
    root.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = settings.bodyOffset, .size = settings.bodySize});
    AddShadow(root, 1.1f);
    SceneObject& body = root.CreateChild("Body");
    AddSprite(body, "zombie_idle_0", kActorLayer, 1);
    body.AddComponent<Animator>(ZombieAnimator::Shared());
    SceneObject& weapon = root.CreateChild("Weapon");
    weapon.SetLayer(hs::Zombie::kWeaponLayer);
    // Zombies' weapons share one layer, so the layer is told to ignore itself and overlapping
    // strikes do not meet each other. The setting is repeated with each zombie, which changes
    // nothing after the first, and is skipped when the engine has no physics.
    if (Physics2D* physics = Physics2D::Of(engine)) {
      physics->IgnoreLayerCollision(hs::Zombie::kWeaponLayer, hs::Zombie::kWeaponLayer);
    }
    weapon.AddComponent<Attack>(false);
    weapon.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{
        .offset = settings.weaponOffset, .size = settings.weaponSize, .isTrigger = true});
    // Added after the shadow and body, because its Awake collects the renderers below the root and
    // takes their orders 0 and 1 as offsets.
    root.AddComponent<DepthSort>();
    return root;
  });
}

Prefab GamePrefabs::Boat(float speed) {
  return Prefab([speed](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = MakeRoot(engine, parent, "Boat");
    // The boat gets order 0 and no DepthSort, so among depth-sorted actors one at y = 1 (order
    // about -400) is drawn behind it and one at y = -1 (about 400) in front.
    AddSprite(root, "boat", kActorLayer, 0);
    root.AddComponent<hs::Boat>().SetSpeed(speed);
    return root;
  });
}

Prefab GamePrefabs::IngameCoin(float radius) {
  return Prefab([radius](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = MakeRoot(engine, parent, "Coin");
    root.AddComponent<Coin>();
    // The trigger is raised by 0.3 to match the Spin child, so it surrounds the coin's art and not
    // the shadow on the ground.
    root.AddComponent<CircleCollider2D>(
        CircleCollider2D::Settings{.offset = {0.0f, 0.3f}, .radius = radius, .isTrigger = true});
    AddShadow(root, 0.6f);
    SceneObject& spin = root.CreateChild("Spin");
    spin.SetLocalPosition({0.0f, 0.3f, 0.0f});
    AddSprite(spin, "coin_0", kActorLayer, 1);
    // The animator goes on the child that carries the coin sprite. Without frames the coin stays
    // on its first picture.
    if (auto clip = LoopClip("coin_", kCoinSpinSeconds / 6.0f)) spin.AddComponent<Animator>(clip);
    root.AddComponent<DepthSort>();
    return root;
  });
}

Prefab GamePrefabs::InterfaceCoin() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = MakeRoot(engine, parent, "InterfaceCoin");
    RectTransform::Attach(root).SetSizeDelta(kInterfaceCoinSize);
    auto& image = root.AddComponent<Image>();
    image.SetSprite(SpriteLibrary::Shared().Find("icon_coin"));
    // A coin flying across the interface must not catch taps meant for the buttons beneath it.
    image.SetRaycastTarget(false);
    return root;
  });
}

Prefab GamePrefabs::Bullet(float speed, float radius) {
  return Prefab([speed, radius](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = MakeRoot(engine, parent, "Bullet");
    root.AddComponent<hs::Bullet>(hs::Bullet::Settings{.speed = speed});
    root.AddComponent<Attack>();
    root.AddComponent<CircleCollider2D>(
        CircleCollider2D::Settings{.radius = radius, .isTrigger = true});
    AddSprite(root, "bullet", kEffectLayer, 0);
    // The first frame is named without a number, so LoopClip's numbered scan would not find it and
    // the two frames are listed by hand.
    if (auto clip = LoopOver("bullet", {"bullet", "bullet_1"}, kBulletFlickerSeconds)) {
      root.AddComponent<Animator>(clip);
    }
    return root;
  });
}

SceneObject& GamePrefabs::WaterStrip(SceneObject& parent, const char* name,
                                     const char* spritePrefix, Vector2 bottomLeft, Vector2 size,
                                     int sortingLayer) {
  SceneObject& strip = parent.CreateChild(name);
  strip.SetLocalPosition({bottomLeft.x, bottomLeft.y, 0.0f});
  // A named string, because AddSprite takes a raw pointer that must stay valid through the call.
  const std::string first = std::string(spritePrefix) + "0";
  auto& renderer = AddSprite(strip, first.c_str(), sortingLayer, 0);
  renderer.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  renderer.SetSize(size);
  if (auto clip = LoopClip(spritePrefix, kShimmerFrameSeconds)) strip.AddComponent<Animator>(clip);
  return strip;
}

Prefab GamePrefabs::WaterTile(const WaterTileSettings& settings) {
  return Prefab([settings](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = MakeRoot(engine, parent, "WaterTile");
    root.AddComponent<WaterMovement>(WaterMovement::Settings{.speed = settings.speed});
    // What the shredder meets: a small box near the right end, so a tile is recycled only
    // once the whole of its art is far out of view.
    root.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{
        .offset = {settings.left + settings.length - 12.0f, 0.0f}, .size = {4.0f, 4.0f}});
    // The heights are given in world units but placed relative to the root, so they hold only
    // while the tile sits at y = 0. With the defaults the near strip is 7.4 high (0.9 + 6.5) and
    // the far one starts where it ends.
    WaterStrip(root, "Near", "water_", {settings.left, settings.nearBottom},
               {settings.length, settings.nearTop - settings.nearBottom}, kWaterLayer);
    WaterStrip(root, "Far", "water_far_", {settings.left, settings.farBottom},
               {settings.length, settings.farTop - settings.farBottom}, kWaterLayer);
    return root;
  });
}

Prefab GamePrefabs::FloatingText() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = MakeRoot(engine, parent, "FloatingText");
    RectTransform::Attach(root).SetSizeDelta(kFloatingTextSize);
    // No string is set here, so the label is blank until its user gives it one.
    auto& text = root.AddComponent<Text>();
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetBold(true);
    text.SetRichText(true);
    text.SetFontSize(16.0f);
    root.AddComponent<UITextMiscAnimateAndPool>();
    return root;
  });
}

}  // namespace hs
