/*
 * Turns settings into a GameSceneConfig and builds the playable scene from it: camera, harbour,
 * interface, pools, world, player and button wiring, in that order. BuildHud returns a Hud of
 * plain pointers, which the later builders convert into handles for the components that need them,
 * so the interface must exist before pools, world and player. Values travel one way, from built-in
 * defaults through FromSettings into the builders, which treat the config as read-only. Prefab
 * factories from GamePrefabs supply the pooled objects, and the world receives its markers as
 * object handles.
 */
#include "scenes/game_scene.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "host/animation/animator.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "host/ui/button.hpp"
#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "player/character_rig.hpp"
#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "diagnostics/debug.hpp"
#include "host/services/platform_services.hpp"
#include "host/core/rect_transform.hpp"
#include "host/services/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/text.hpp"
#include "player/attack.hpp"
#include "player/catapult.hpp"
#include "player/catapult_animator.hpp"
#include "player/player_controller.hpp"
#include "progression/set_hair.hpp"
#include "scenes/depth_sort.hpp"
#include "scenes/desktop_buttons.hpp"
#include "scenes/harbour_camera_fit.hpp"
#include "scenes/run_controls.hpp"
#include "scenes/scenery_animators.hpp"
#include "util/color_extension.hpp"
#include "util/settings.hpp"
#include "world/bg_disable.hpp"
#include "world/boat_target.hpp"
#include "world/bridge.hpp"
#include "world/bridge_spawner.hpp"
#include "world/dock_target_pos.hpp"
#include "world/fairness_controller.hpp"
#include "world/pool_controller.hpp"
#include "world/top_bar.hpp"
#include "world/water_bacground.hpp"
#include "world/water_shredder.hpp"
#include "world/world_controller.hpp"

namespace hs {

namespace {

using JoystickType = JoystickController::JoystickType;
using PoolType = PoolController::PoolType;

// Names are compared exactly, including case. The last entry is spelled with a small p in "Xpad",
// so "DPadAndXPadBoundless" is not recognised and ends up as Basic.
constexpr std::pair<std::string_view, JoystickType> kJoystickTypes[] = {
    {"Basic", JoystickType::Basic},
    {"BasicBoundless", JoystickType::BasicBoundless},
    {"Horizontal", JoystickType::Horizontal},
    {"HorizontalBoundless", JoystickType::HorizontalBoundless},
    {"Vertical", JoystickType::Vertical},
    {"VerticalBoundless", JoystickType::VerticalBoundless},
    {"DPad", JoystickType::DPad},
    {"DPadBoundless", JoystickType::DPadBoundless},
    {"XPad", JoystickType::XPad},
    {"XPadBoundless", JoystickType::XPadBoundless},
    {"DPadAndXPad", JoystickType::DPadAndXPad},
    {"DPadAndXpadBoundless", JoystickType::DPadAndXpadBoundless},
};

// Canvas art is drawn at 1.5 canvas units per sprite pixel: 3x on a 960x640 screen.
constexpr float kArtScale = 1.5f;
// The harbour's art is placed at z = 0, so the camera stands ten units off it.
constexpr float kCameraZ = -10.0f;

// ---- the interface -------------------------------------------------------------------------

struct Hud {
  // These pointers are borrowed from the scene's objects and are meant for the time of the build
  // only. Whatever outlives the build takes a ComponentHandle made from them, which can be asked
  // whether its component still exists.
  Canvas* canvas = nullptr;
  JoystickController* joystick = nullptr;
  Button* attack = nullptr;
  Button* fire = nullptr;
  Image* fireCooldown = nullptr;
  Button* catapult = nullptr;
  Image* healthFill = nullptr;
  Text* upperNotification = nullptr;
  Text* lowerNotification = nullptr;
};

// Only images that must receive touches pass true for raycast, which here means the buttons.
// Decoration passes false, so that an overlay such as the cooldown does not block the button under
// it.
Image& AddImage(SceneObject& object, const char* sprite, bool raycast) {
  auto& image = object.AddComponent<Image>();
  image.SetSprite(SpriteLibrary::Shared().Find(sprite));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(raycast);
  return image;
}

// Both anchors sit on the canvas's bottom right corner, so a position counts from there: negative
// x goes left, positive y goes up. The buttons therefore stay by that corner at any screen width.
Button& MakeButton(SceneObject& canvas, const char* name, const char* sprite, Vector2 position,
                   float size) {
  RectTransform& rect = RectTransform::Create(
      canvas, name, {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .anchoredPosition = position,
                     .sizeDelta = {size, size}});
  Image& image = AddImage(rect.Object(), sprite, true);
  auto& button = rect.Object().AddComponent<Button>();
  // The button's graphic is the image just added to the same object, the one that takes raycasts.
  button.SetTargetGraphic(&image);
  return button;
}

// Both anchors are the same point, so the label keeps the given size and its position is an offset
// from that point; for the notifications it is the middle of the top edge, with negative y going
// down.
Text& MakeLabel(SceneObject& canvas, const char* name, Vector2 anchor, Vector2 position,
                Vector2 size, float fontSize) {
  RectTransform& rect = RectTransform::Create(
      canvas, name, {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = position,
                     .sizeDelta = size});
  auto& text = rect.Object().AddComponent<Text>();
  text.SetAlignment(TextAlignment::MiddleCenter);
  text.SetFontSize(fontSize);
  text.SetBold(true);
  text.SetRichText(true);
  return text;
}

Hud BuildHud(Engine& engine, const GameSceneConfig& config) {
  Hud hud;
  SceneObject& canvasObject = engine.CreateObject("Canvas");
  // Children are anchored against their parent's rect, so the canvas object gets one before
  // anything is created below it.
  RectTransform::Attach(canvasObject);
  hud.canvas = &canvasObject.AddComponent<Canvas>();
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(config.referenceResolution);
  scaler.SetMatchWidthOrHeight(config.matchWidthOrHeight);

  // Joystick, bottom left: base 48 px and knob 24 px of art.
  const float baseSize = 48.0f * kArtScale;
  // The base is 72 canvas units wide (48 x 1.5) and is anchored to the bottom left corner,
  // mirroring the buttons at the bottom right.
  RectTransform& base = RectTransform::Create(
      canvasObject, "Joystick", {.anchorMin = {0, 0}, .anchorMax = {0, 0},
                                 .anchoredPosition = {74.0f, 70.0f},
                                 .sizeDelta = {baseSize, baseSize}});
  AddImage(base.Object(), "joystick_base", false);
  // The knob is a child of the base, so its place is relative to it; at 36 units (24 x 1.5) it is
  // half as wide.
  RectTransform& knob = RectTransform::Create(
      base.Object(), "Knob", {.sizeDelta = {24.0f * kArtScale, 24.0f * kArtScale}});
  AddImage(knob.Object(), "joystick_knob", false);
  // A copy, because the config is read-only and the knob's rect exists only now. The pointer has
  // to be filled in before the settings reach the controller.
  JoystickController::Settings stick = config.joystick;
  stick.knob = &knob;
  hud.joystick = &base.Object().AddComponent<JoystickController>(stick);

  // Buttons, bottom right: the sword biggest and nearest the thumb.
  hud.attack = &MakeButton(canvasObject, "AttackButton", "button_attack", {-58.0f, 58.0f},
                           32.0f * 2.0f);
  hud.fire = &MakeButton(canvasObject, "FireButton", "button_fire", {-134.0f, 42.0f},
                         32.0f * kArtScale);
  // Anchors from 0 to 1 with no extra size stretch the overlay over the whole fire button, so it
  // follows when the button's size is changed.
  RectTransform& cooldown = RectTransform::Create(
      hud.fire->Object(), "Cooldown", {.anchorMin = {0, 0}, .anchorMax = {1, 1},
                                       .sizeDelta = {0.0f, 0.0f}});
  hud.fireCooldown = &AddImage(cooldown.Object(), "button_cooldown", false);
  hud.fireCooldown->SetType(Image::Type::Filled);
  hud.fireCooldown->SetFillMethod(Image::FillMethod::Radial360);
  hud.fireCooldown->SetFillOrigin(FillOrigin::Top);
  // An empty fill shows nothing, so the button looks ready from the start. The player controller
  // receives this image as its cooldown image.
  hud.fireCooldown->SetFillAmount(0.0f);
  hud.catapult = &MakeButton(canvasObject, "CatapultButton", "button_catapult", {-46.0f, 136.0f},
                             32.0f * kArtScale);

  // The top bar along the top edge: out of view between runs, slid in while a run is live.
  const float ringSize = 32.0f * kArtScale;
  // Anchored along the whole top edge with the pivot on its upper side, the bar spans the screen's
  // width and hangs down 72 units (48 for the ring plus 24). The ring's offset of -36 is half of
  // that, so changing the height means moving the ring too.
  RectTransform& topBar = RectTransform::Create(
      canvasObject, "TopBar", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1.0f},
                               .sizeDelta = {0.0f, ringSize + 24.0f}});
  // Without a controller the bar goes without an Animator, as the background of the harbour does.
  if (auto controller = SceneryAnimators::TopBar()) {
    topBar.Object().AddComponent<Animator>(controller);
  }
  topBar.Object().AddComponent<TopBar>();
  // Called whether or not the bar got an Animator, so its starting state does not depend on one.
  SceneryAnimators::RestTopBar(topBar.Object());

  // On it, top left: the radial health ring with a heart in its middle.
  RectTransform& ring = RectTransform::Create(
      topBar.Object(), "HealthRing", {.anchorMin = {0, 1}, .anchorMax = {0, 1},
                                      .anchoredPosition = {36.0f, -36.0f},
                                      .sizeDelta = {ringSize, ringSize}});
  AddImage(ring.Object(), "health_ring_back", false);
  RectTransform& fill = RectTransform::Create(
      ring.Object(), "Fill", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
  // Stretched over the ring's back so the two pictures coincide. No fill amount is set here; the
  // player controller is given this image to show health with.
  hud.healthFill = &AddImage(fill.Object(), "health_ring_fill", false);
  hud.healthFill->SetType(Image::Type::Filled);
  hud.healthFill->SetFillMethod(Image::FillMethod::Radial360);
  hud.healthFill->SetFillOrigin(FillOrigin::Top);
  RectTransform& heart = RectTransform::Create(ring.Object(), "Heart", {.sizeDelta = {20, 20}});
  AddImage(heart.Object(), "icon_heart", false);

  hud.upperNotification =
      &MakeLabel(canvasObject, "UpperNotification", {0.5f, 1.0f}, {0, -118}, {320, 30}, 20.0f);
  hud.lowerNotification =
      &MakeLabel(canvasObject, "LowerNotification", {0.5f, 1.0f}, {0, -142}, {320, 24}, 14.0f);
  // Both labels start fully transparent and without text. They are handed to the world controller,
  // so only the colour's alpha has to change for a message to appear.
  for (Text* label : {hud.upperNotification, hud.lowerNotification}) {
    label->SetColor(ColorExtension::HexToColor("#F0C04A").WithAlpha(0.0f));
  }
  // The top bar takes the health ring out of view between runs by itself.
  canvasObject.AddComponent<RunControls>(std::vector<ObjectHandle>{
      base.Object().Handle(), hud.attack->Object().Handle(), hud.fire->Object().Handle(),
      hud.catapult->Object().Handle()});
  return hud;
}

// ---- the harbour ---------------------------------------------------------------------------

SpriteRenderer& PlaceSprite(SceneObject& parent, const char* name, const char* sprite,
                            Vector2 position, int layer, int order = 0) {
  // The position is relative to the parent. The harbour object is not moved in this code, so for
  // its direct children these numbers are world positions.
  SceneObject& object = parent.CreateChild(name);
  object.SetLocalPosition({position.x, position.y, 0.0f});
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.SetSprite(SpriteLibrary::Shared().Find(sprite));
  renderer.SetSortingLayer(layer);
  renderer.SetSortingOrder(order);
  return renderer;
}

// Props share the actor layer with the characters, so height alone decides who covers whom: a lamp
// at y = 2.25 gets order -900 and a player at y = 1 about -400, which draws the player in front.
void PlaceProp(SceneObject& parent, const char* name, const char* sprite, Vector2 position) {
  SpriteRenderer& renderer = PlaceSprite(parent, name, sprite, position, kActorLayer);
  // A prop that stays put has its order written once; after that DepthSort sees an unchanged
  // placement and returns early.
  renderer.Object().AddComponent<DepthSort>();
}

void BuildHarbour(Engine& engine, const GameSceneConfig& config) {
  SceneObject& harbour = engine.CreateObject("Harbour");
  // Still water behind the scrolling tiles, so the view is never empty between runs: the
  // background, dimmed to dusk between runs and brightened while one is live. Its own animator
  // comes first below it, so it is the one BGdisable drives.
  SceneObject& still = harbour.CreateChild("StillWater");
  still.AddComponent<WaterBacground>();
  if (auto controller = SceneryAnimators::Background()) still.AddComponent<Animator>(controller);
  still.AddComponent<BGdisable>();
  const WaterTileSettings& water = config.prefabs.water;
  // The strip starts at x = -40 and is 80 wide, so it is centred on the origin. The heights come
  // from the water tile's settings, which keeps the still water level with the tiles scrolling
  // over it.
  GamePrefabs::WaterStrip(still, "Near", "water_", {-40.0f, water.nearBottom},
                          {80.0f, water.nearTop - water.nearBottom}, kWaterBackLayer);
  GamePrefabs::WaterStrip(still, "Far", "water_far_", {-40.0f, water.farBottom},
                          {80.0f, water.farTop - water.farBottom}, kWaterBackLayer);
  SceneryAnimators::RestBackground(still);

  // The quay: curved ends, a tiled middle, foam at the foot of its wall.
  PlaceSprite(harbour, "QuayLeft", "quay_left", {-7.7f, -0.5f}, kQuayLayer);
  SpriteRenderer& middle =
      PlaceSprite(harbour, "QuayMiddle", "quay_middle", {-5.7f, -0.5f}, kQuayLayer);
  middle.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  // The width is twice 5.7, the distance from the centre to the left join. Moving the middle's
  // start means changing this width and the two curved ends at -7.7 and 7.7 with it.
  middle.SetSize({11.4f, 3.5f});
  PlaceSprite(harbour, "QuayRight", "quay_right", {7.7f, -0.5f}, kQuayLayer);
  // Starting at -8 and 16 wide, the foam is centred under the quay like the pieces above it.
  GamePrefabs::WaterStrip(harbour, "Foam", "water_foam_", {-8.0f, -1.12f}, {16.0f, 0.25f},
                          kQuayLayer);
  // Order 1 draws the bridge over the quay's pieces, which are on the same layer at order 0.
  SpriteRenderer& bridge = PlaceSprite(harbour, "Bridge", "bridge", {0.0f, 2.3f}, kQuayLayer, 1);
  bridge.Object().AddComponent<Bridge>();

  // Props along the back of the quay and on its front edge.
  PlaceProp(harbour, "LampLeft", "lamp_post", {-4.2f, 2.25f});
  PlaceProp(harbour, "LampRight", "lamp_post", {4.2f, 2.25f});
  // The x values repeat those of the two lamp posts and must change with them. The glow is on the
  // effect layer, so it is drawn over the actors, even one standing in front of the lamp.
  for (float x : {-4.2f, 4.2f}) {
    SpriteRenderer& glow = PlaceSprite(harbour, "LampGlow", "lamp_glow", {x, 4.15f}, kEffectLayer);
    glow.SetColor({1.0f, 0.9f, 0.6f, 0.55f});
  }
  PlaceProp(harbour, "Crate", "crate", {-6.7f, 2.0f});
  // Placed higher than the first crate, so it sorts behind it: order -880 against -800.
  PlaceProp(harbour, "CrateTop", "crate", {-6.1f, 2.2f});
  PlaceProp(harbour, "Barrel", "barrel", {-2.2f, 2.3f});
  PlaceProp(harbour, "BarrelRight", "barrel", {6.8f, 2.1f});
  // On the front edge at y = -0.47 a bollard gets order 188, in front of anyone standing further
  // up the quay.
  for (float x : {-5.0f, -1.6f, 1.6f, 5.0f}) PlaceProp(harbour, "Bollard", "bollard", {x, -0.47f});

  // The catapult on the back right of the quay.
  SceneObject& catapult = harbour.CreateChild("Catapult");
  catapult.SetLocalPosition({5.6f, 1.5f, 0.0f});
  auto& catapultSprite = catapult.AddComponent<SpriteRenderer>();
  catapultSprite.SetSprite(SpriteLibrary::Shared().Find("catapult_0"));
  catapultSprite.SetSortingLayer(kActorLayer);
  // This animator's controller is added without the null check used for the background and the top
  // bar.
  catapult.AddComponent<Animator>(CatapultAnimator::Shared());
  // A trigger, raised by half a unit so that it covers the catapult's body and not the ground
  // below its origin.
  catapult.AddComponent<BoxCollider2D>(
      BoxCollider2D::Settings{.offset = {0.0f, 0.5f}, .size = {1.6f, 1.2f}, .isTrigger = true});
  catapult.AddComponent<Catapolt>();
  catapult.AddComponent<DepthSort>();

  // Recycles the water strip far left of the view; water tiles are all it meets.
  SceneObject& shredder = engine.CreateObject("OceanShredder");
  // The box is 100 wide and centred 50 to the left of shredderX, so its right edge lies exactly at
  // shredderX. With the default tile, whose own box spans 38 to 42 from its position, contact
  // begins with the tile at shredderX - 38; its art then ends at shredderX + 14, which must still
  // be left of the view.
  shredder.SetPosition({config.shredderX - 50.0f, 0.0f, 0.0f});
  shredder.AddComponent<BoxCollider2D>(
      BoxCollider2D::Settings{.size = {100.0f, 60.0f}, .isTrigger = true});
  shredder.AddComponent<OceanShredder>();
}

// ---- run controllers, markers and pools ----------------------------------------------------

PoolData Pool(Prefab prefab, int amount) {
  PoolData data;
  data.ObjectTemplate = std::move(prefab);
  // A negative amount from the settings counts as zero.
  data.Amount = std::max(0, amount);
  // Growth is allowed for each pool, so the configured amounts are starting sizes and not limits.
  data.CanGrow = true;
  return data;
}

void BuildPools(Engine& engine, const GameSceneConfig& config, const Hud& hud) {
  auto& pools = engine.CreateObject("PoolController").AddComponent<PoolController>();
  // The interface items, such as the labels and flying coins, use canvas units, so the pools need
  // to know the canvas. This is why the interface is built first.
  pools.SetUICanvasRect(hud.canvas->Object().Handle());
  const GamePrefabSettings& p = config.prefabs;
  const auto size = [&config](PoolType type) {
    // Indexed by the enum's value, the same index under which FromSettings stores the size.
    return config.poolSizes[static_cast<std::size_t>(type)];
  };
  pools.AddPool(PoolType::Text, Pool(GamePrefabs::FloatingText(), size(PoolType::Text)));
  // PoolType::Coin is the coin that flies over the interface; the one picked up in the world is
  // PoolType::IngameCoin, added below.
  pools.AddPool(PoolType::Coin, Pool(GamePrefabs::InterfaceCoin(), size(PoolType::Coin)));
  pools.AddPool(PoolType::Boat, Pool(GamePrefabs::Boat(p.boatSpeed), size(PoolType::Boat)));
  pools.AddPool(PoolType::Zombie, Pool(GamePrefabs::Zombie(p.zombie), size(PoolType::Zombie)));
  pools.AddPool(PoolType::IngameCoin,
                Pool(GamePrefabs::IngameCoin(p.coinRadius), size(PoolType::IngameCoin)));
  pools.AddPool(PoolType::Bullet,
                Pool(GamePrefabs::Bullet(p.bulletSpeed, p.bulletRadius), size(PoolType::Bullet)));
  pools.AddPool(PoolType::WaterBackground,
                Pool(GamePrefabs::WaterTile(p.water), size(PoolType::WaterBackground)));
}

// A marker is an empty object that only carries a position. The world keeps handles to it and not
// copies of the coordinates.
ObjectHandle Marker(SceneObject& parent, const std::string& name, Vector2 at) {
  SceneObject& marker = parent.CreateChild(name);
  marker.SetLocalPosition({at.x, at.y, 0.0f});
  return marker.Handle();
}

void BuildWorld(Engine& engine, const GameSceneConfig& config, const Hud& hud) {
  engine.CreateObject("FairnessController")
      .AddComponent<FairnessController>(FairnessController::Config{.targetScore = config.targetScore});

  SceneObject& worldObject = engine.CreateObject("World");
  // Filled in step by step through this function and handed over at its end, so new entries must
  // be added before the controller is created.
  WorldController::Config world;
  world.gameStartAnimationTime = config.gameStartAnimationTime;
  world.gameContinueAnimationTime = config.gameContinueAnimationTime;
  world.gameOverAnimationTime = config.gameOverAnimationTime;
  world.lowerNotificationText = ComponentHandle<Text>(hud.lowerNotification);
  world.upperNotificationText = ComponentHandle<Text>(hud.upperNotification);
  world.randomWaveMessages = config.randomWaveMessages;
  world.endlessWaveMessages = config.endlessWaveMessages;

  // Bridge spawners come first in the hierarchy, so the world's list starts with them.
  const std::size_t bridges =
      std::min(config.bridgeSpawners.size(), config.bridgeLandingPoints.size());
  // The two lists are paired by index and the shorter one sets the count: three spawners with two
  // landing points give two bridges and this error. Spare landing points are ignored without a
  // message.
  if (bridges != config.bridgeSpawners.size()) {
    Debug::LogError("Game scene: a bridge spawner without a landing point is left out");
  }
  for (std::size_t i = 0; i < bridges; ++i) {
    SceneObject& spawner = worldObject.CreateChild("BridgeSpawner " + std::to_string(i));
    const Vector2 at = config.bridgeSpawners[i];
    spawner.SetLocalPosition({at.x, at.y, 0.0f});
    spawner.AddComponent<BridgeSpawner>();
    SceneObject& landing = spawner.CreateChild("BridgeTarget");
    const Vector2 land = config.bridgeLandingPoints[i];
    // Set as a world position, since the landing is a child of the spawner. As a local one it
    // would be shifted by the spawner's place: a spawner at (5, 2) with a landing at (3, 1) would
    // land at (8, 3). It also has to come after the spawner is placed, because moving the parent
    // carries the child along.
    landing.SetPosition({land.x, land.y, 0.0f});
    landing.AddComponent<dockTargetPos>();
  }
  SceneObject& markers = worldObject.CreateChild("SpawnMarkers");
  for (std::size_t i = 0; i < config.spawnPoints.size(); ++i) {
    // The index in the name and the place in the list both follow the order of the settings.
    world.spawnLocationList.push_back(
        Marker(markers, "Spawn " + std::to_string(i), config.spawnPoints[i]));
  }
  for (std::size_t i = 0; i < config.landingTargets.size(); ++i) {
    world.initialTargetList.push_back(
        Marker(markers, "Landing " + std::to_string(i), config.landingTargets[i]));
  }
  for (std::size_t i = 0; i < config.boatTargets.size(); ++i) {
    // Boat targets are not put into the world's config as the other markers are; the BoatTarget
    // component is what tells them apart.
    SceneObject& target = worldObject.CreateChild("BoatTarget " + std::to_string(i));
    target.SetLocalPosition({config.boatTargets[i].x, config.boatTargets[i].y, 0.0f});
    target.AddComponent<BoatTarget>();
  }
  // Added last, when the spawners, markers and targets already hang below the object and the lists
  // are full. The config is moved from here and must not be read afterwards.
  worldObject.AddComponent<WorldController>(std::move(world));
}

// ---- the player ----------------------------------------------------------------------------

PlayerController& BuildPlayer(Engine& engine, const GameSceneConfig& config, const Hud& hud) {
  SceneObject& player = engine.CreateObject("Player");
  player.SetTag("Player");
  auto& body = player.AddComponent<SpriteRenderer>();
  body.SetSprite(SpriteLibrary::Shared().Find("player_front_0"));
  body.SetSortingLayer(kActorLayer);
  // DepthSort keeps body 1 and hair 2 as offsets. They stay below its spread of 4, so a character
  // a hundredth of a unit lower covers this one completely and their parts never interleave.
  body.SetSortingOrder(1);
  SceneObject& hair = player.CreateChild("Hair");
  auto& hairSprite = hair.AddComponent<SpriteRenderer>();
  hairSprite.SetSortingLayer(kActorLayer);
  hairSprite.SetSortingOrder(2);
  hairSprite.SetColor(config.hairColor);  // until SetHair applies the equipped shop colour
  // The hair renderer gets no sprite in this function, only a layer, an order and a starting
  // colour.
  hair.AddComponent<SetHair>();
  SceneObject& shadow = player.CreateChild("Shadow");
  auto& shadowSprite = shadow.AddComponent<SpriteRenderer>();
  shadowSprite.SetSprite(SpriteLibrary::Shared().Find("shadow"));
  shadowSprite.SetSortingLayer(kActorLayer);
  shadowSprite.SetColor({1.0f, 1.0f, 1.0f, 0.6f});

  // The sword is a child with a collider of its own, so a hit by the blade's trigger stays
  // separate from a touch on the player's solid body.
  SceneObject& sword = player.CreateChild("Sword");
  sword.AddComponent<Attack>();
  sword.AddComponent<BoxCollider2D>(
      BoxCollider2D::Settings{.offset = {0.2f, 0.0f}, .size = config.swordSize, .isTrigger = true});

  player.AddComponent<CharacterRig>();
  player.AddComponent<BoxCollider2D>(
      BoxCollider2D::Settings{.offset = config.playerBodyOffset, .size = config.playerBodySize});
  // The handles come from the Hud, so the buttons, images and joystick must have been created
  // before the player.
  auto& controller = player.AddComponent<PlayerController>(PlayerController::Settings{
      .speed = config.playerSpeed,
      .fireBallButton = ComponentHandle<Button>(hud.fire),
      .fireButtonCooldownImage = ComponentHandle<Image>(hud.fireCooldown),
      .radialHealthImage = ComponentHandle<Image>(hud.healthFill),
      .joystick = ComponentHandle<JoystickController>(hud.joystick)});
  // Added once the body, hair and shadow renderers exist, as it collects them and their orders
  // when it is awoken.
  player.AddComponent<DepthSort>();
  return controller;
}

void WireButtons(Engine& engine, const Hud& hud, PlayerController& player) {
  // The listeners keep this handle by value and ask it at each click, so a click after the player
  // is gone does nothing. Capturing the references of this function would leave them dangling once
  // it returns.
  const ComponentHandle<PlayerController> handle(&player);
  hud.attack->OnClick().AddListener([handle] {
    if (PlayerController* p = handle.Get()) p->Attack();
  });
  hud.fire->OnClick().AddListener([handle] {
    if (PlayerController* p = handle.Get()) p->fireBullet();
  });
  hud.catapult->OnClick().AddListener([handle] {
    if (PlayerController* p = handle.Get()) p->fireCatapolt();
  });
  // Given the same three buttons, so a shortcut goes through the listeners above and needs no
  // wiring of its own.
  engine.CreateObject("DesktopButtons")
      .AddComponent<DesktopButtons>(DesktopButtons::Settings{
          .attack = ComponentHandle<Button>(hud.attack),
          .fire = ComponentHandle<Button>(hud.fire),
          .catapult = ComponentHandle<Button>(hud.catapult)});
}

// ---- settings ------------------------------------------------------------------------------

std::vector<Vector2> ListOr(const Settings& settings, std::string_view key,
                            const std::vector<Vector2>& fallback) {
  // The presence of the key decides, not its contents: a list in the settings replaces the default
  // as a whole and is not merged with it.
  return settings.Has(key) ? settings.GetVector2List(key) : fallback;
}

std::vector<std::string> StringsOr(const Settings& settings, std::string_view key,
                                   const std::vector<std::string>& fallback) {
  return settings.Has(key) ? settings.GetStringList(key) : fallback;
}

}  // namespace

// On an unknown name the type is left untouched and false is returned, so the caller has to choose
// a fallback itself.
bool JoystickTypeFromName(const std::string& name, JoystickType& type) {
  for (const auto& [text, value] : kJoystickTypes) {
    if (text == name) {
      type = value;
      return true;
    }
  }
  return false;
}

// Starts from the defaults in the struct and passes each current value as the fallback, so a key
// that is absent leaves its default standing. A new setting should follow the same pattern.
GameSceneConfig GameSceneConfig::FromSettings(const Settings& s) {
  GameSceneConfig c;
  c.gameStartAnimationTime = s.GetFloat("world.gameStartAnimationTime", c.gameStartAnimationTime);
  c.gameContinueAnimationTime =
      s.GetFloat("world.gameContinueAnimationTime", c.gameContinueAnimationTime);
  c.gameOverAnimationTime = s.GetFloat("world.gameOverAnimationTime", c.gameOverAnimationTime);
  c.spawnPoints = ListOr(s, "world.spawnPoints", c.spawnPoints);
  c.landingTargets = ListOr(s, "world.landingTargets", c.landingTargets);
  c.bridgeSpawners = ListOr(s, "world.bridgeSpawners", c.bridgeSpawners);
  // Paired by index with bridgeSpawners. Replacing only one of the lists can leave their lengths
  // different, and BuildWorld then drops the spawners without a partner.
  c.bridgeLandingPoints = ListOr(s, "world.bridgeLandingPoints", c.bridgeLandingPoints);
  c.boatTargets = ListOr(s, "world.boatTargets", c.boatTargets);
  c.randomWaveMessages = StringsOr(s, "world.randomWaveMessages", c.randomWaveMessages);
  c.endlessWaveMessages = StringsOr(s, "world.endlessWaveMessages", c.endlessWaveMessages);
  c.targetScore = s.GetInt("fairness.targetScore", c.targetScore);

  c.playerSpeed = s.GetFloat("player.speed", c.playerSpeed);
  c.playerBodyOffset = s.GetVector2("player.bodyOffset", c.playerBodyOffset);
  c.playerBodySize = s.GetVector2("player.bodySize", c.playerBodySize);
  c.swordSize = s.GetVector2("player.swordSize", c.swordSize);
  c.hairColor = s.GetColor("player.hairColor", c.hairColor);

  // A reference into the config being built, so the assignments below land in the returned value.
  ZombiePrefabSettings& z = c.prefabs.zombie;
  z.speed = s.GetFloat("zombie.speed", z.speed);
  z.bodyOffset = s.GetVector2("zombie.bodyOffset", z.bodyOffset);
  z.bodySize = s.GetVector2("zombie.bodySize", z.bodySize);
  z.weaponOffset = s.GetVector2("zombie.weaponOffset", z.weaponOffset);
  z.weaponSize = s.GetVector2("zombie.weaponSize", z.weaponSize);
  c.prefabs.boatSpeed = s.GetFloat("boat.speed", c.prefabs.boatSpeed);
  c.prefabs.bulletSpeed = s.GetFloat("bullet.speed", c.prefabs.bulletSpeed);
  c.prefabs.bulletRadius = s.GetFloat("bullet.radius", c.prefabs.bulletRadius);
  c.prefabs.coinRadius = s.GetFloat("coin.radius", c.prefabs.coinRadius);
  c.prefabs.water.speed = s.GetInt("water.speed", c.prefabs.water.speed);
  c.shredderX = s.GetFloat("water.shredderX", c.shredderX);

  // Each size has the key "pools." followed by the type's name. This relies on the enum's values
  // running from 0 to kPoolTypeCount - 1 and on poolSizes having an entry for each.
  for (int i = 0; i < kPoolTypeCount; ++i) {
    const std::string key =
        "pools." + std::string(PoolController::PoolTypeName(static_cast<PoolType>(i)));
    c.poolSizes[static_cast<std::size_t>(i)] = s.GetInt(key, c.poolSizes[static_cast<std::size_t>(i)]);
  }

  c.cameraCenter = s.GetVector2("camera.center", c.cameraCenter);
  c.cameraHalfHeight = s.GetFloat("camera.halfHeight", c.cameraHalfHeight);
  c.cameraMinHalfWidth = s.GetFloat("camera.minHalfWidth", c.cameraMinHalfWidth);
  c.background = s.GetColor("camera.background", c.background);
  c.referenceResolution = s.GetVector2("canvas.referenceResolution", c.referenceResolution);
  c.matchWidthOrHeight = s.GetFloat("canvas.matchWidthOrHeight", c.matchWidthOrHeight);

  JoystickController::Settings& j = c.joystick;
  // The fallback is the literal name, not the struct's default, so settings without this key
  // always select Basic.
  const std::string typeName = s.GetString("joystick.type", "Basic");
  if (!JoystickTypeFromName(typeName, j.joystickType)) {
    Debug::LogError("Settings: unknown joystick.type \"" + typeName + "\"; using Basic");
    // Needed because the lookup does not write the type when it fails.
    j.joystickType = JoystickType::Basic;
  }
  j.knobMovementRadius = s.GetFloat("joystick.knobMovementRadius", j.knobMovementRadius);
  j.inputRadius = s.GetFloat("joystick.inputRadius", j.inputRadius);
  j.tapRadius = s.GetFloat("joystick.tapRadius", j.tapRadius);
  j.restrictInputStartToTap =
      s.GetBool("joystick.restrictInputStartToTap", j.restrictInputStartToTap);
  j.snapJoystickBaseToFirstTouch =
      s.GetBool("joystick.snapJoystickBaseToFirstTouch", j.snapJoystickBaseToFirstTouch);
  return c;
}

// Chooses the config and leaves all building to the other overload. A run without settings gets a
// complete scene from the defaults.
void BuildGameScene(Engine& engine, const PlatformServices& services) {
  if (services.settings == nullptr) {
    Debug::LogWarning("Game scene: no settings given; using the built-in defaults");
    BuildGameScene(engine, GameSceneConfig{});
    return;
  }
  BuildGameScene(engine, GameSceneConfig::FromSettings(*services.settings));
}

void BuildGameScene(Engine& engine, const GameSceneConfig& config) {
  // Held until the function returns, so everything below is created within a single scope.
  Engine::BuildScope scope(engine);
  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.SetPosition({config.cameraCenter.x, config.cameraCenter.y, kCameraZ});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.SetBackgroundColor(config.background);
  // The view's size is not set on the camera here; this component gets the half height and the
  // least half width to work from.
  cameraObject.AddComponent<HarbourCameraFit>(HarbourCameraFit::Settings{
      .halfHeight = config.cameraHalfHeight, .minHalfWidth = config.cameraMinHalfWidth});

  BuildHarbour(engine, config);
  // The pools need its canvas, the world its labels and the player its joystick and buttons, so
  // this call cannot move below them.
  const Hud hud = BuildHud(engine, config);
  BuildPools(engine, config, hud);
  BuildWorld(engine, config, hud);
  PlayerController& player = BuildPlayer(engine, config, hud);
  // Comes last, as it joins the buttons from the interface to the finished player.
  WireButtons(engine, hud, player);
}

}  // namespace hs
