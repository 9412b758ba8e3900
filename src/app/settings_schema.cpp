/*
 * Holds the table of settings the game accepts and two ways to read it. GameSettingsSchema hands
 * the table out as a view, which the settings loader checks each layer against, and
 * SettingsReference turns the same rows into text. Since both read one array, a new row is
 * accepted and listed without further work. The constants ahead of the table are shared limits, so
 * changing one changes the accepted range of every row that names it. Nothing here is modified at
 * run time.
 */
#include "app/settings_schema.hpp"

#include <algorithm>
#include <array>

namespace hs {
namespace {

using Kind = SettingSpec::Kind;

// Used with both signs for positions, so a coordinate may run from -1000 to 1000, as in
// world.spawnPoints, camera.center and water.shredderX. The camera's halfHeight and minHalfWidth
// take it as their upper limit alone, because they are lengths and cannot be negative.
constexpr double kWorld = 1000.0;  // world units from the centre, far beyond the screen
// Upper limit for the player, zombie, boat and bullet speeds, each of which starts at 0. At 60
// steps a second it lets something move about 16.7 units in one step. water.speed is an Integer
// row with its own literal 1000, so changing this constant does not move that limit.
constexpr double kSpeed = 1000.0;  // world units per second
// Limits the hit boxes and radii. Offsets use it with both signs, since a box may sit to either
// side of its owner, while sizes and radii run from 0 up to it.
constexpr double kSize = 100.0;    // world units
// Upper limit for lengths in canvas units: the two reference resolutions and the joystick's radii.
// It is the same number as the largest window side ParseSize accepts, but the two are written
// separately, so raising one does not raise the other.
constexpr double kPixels = 16384.0;
// Ten minutes, the longest wait a setting may ask for. It bounds the animation times, the wait at
// the start of a scene in the audio settings, the continue offer and the refresh interval of the
// frame-rate read-out. Each of these also accepts 0.
constexpr double kSeconds = 600.0;

// Each row gives a key, a kind, the two limits of its range and a meaning for the player to read;
// the list kinds add two more numbers. Bool and Colour rows have no range to state and carry 0, 0.
// Where zero would leave nothing to show or scale by, the lower limit sits above it:
// camera.halfHeight starts at 0.01 and the reference resolutions at 1. The array's length is
// deduced from the rows, so adding one needs no count changed. Row order is the order of the
// --list-settings text. Renaming a key makes settings files that still use the old name fail.
constexpr std::array kSchema{
    SettingSpec{"world.gameStartAnimationTime", Kind::Number, 0, kSeconds,
                "seconds from StartGame to live play"},
    SettingSpec{"world.gameContinueAnimationTime", Kind::Number, 0, kSeconds,
                "seconds from a continue to live play"},
    SettingSpec{"world.gameOverAnimationTime", Kind::Number, 0, kSeconds,
                "seconds from zero health to the game-over state"},
    SettingSpec{"world.spawnPoints", Kind::PairList, -kWorld, kWorld,
                "where zombies come ashore, [x, y] each", 1, 64},
    SettingSpec{"world.landingTargets", Kind::PairList, -kWorld, kWorld,
                "the landing point of each spawn point", 1, 64},
    SettingSpec{"world.bridgeSpawners", Kind::PairList, -kWorld, kWorld,
                "bridge spawners, [x, y] each", 0, 16},
    SettingSpec{"world.bridgeLandingPoints", Kind::PairList, -kWorld, kWorld,
                "the landing point of each bridge spawner", 0, 16},
    SettingSpec{"world.boatTargets", Kind::PairList, -kWorld, kWorld, "where boats sail to", 0, 64},
    SettingSpec{"world.randomWaveMessages", Kind::TextList, 0, 200,
                "wave notifications, one picked at random", 0, 32},
    SettingSpec{"world.endlessWaveMessages", Kind::TextList, 0, 200,
                "notifications once the ramp tops out", 0, 32},
    SettingSpec{"fairness.targetScore", Kind::Integer, 0, 1000000,
                "the run score the fairness modifier aims at (0: off)"},
    SettingSpec{"player.speed", Kind::Number, 0, kSpeed, "player speed, world units per second"},
    SettingSpec{"player.bodyOffset", Kind::Pair, -kSize, kSize, "the player's body box offset"},
    SettingSpec{"player.bodySize", Kind::Pair, 0, kSize, "the player's body box size"},
    SettingSpec{"player.swordSize", Kind::Pair, 0, kSize, "the sword's hit box size"},
    SettingSpec{"player.hairColor", Kind::Colour, 0, 0, "the hair colour before any shop item"},
    SettingSpec{"zombie.speed", Kind::Number, 0, kSpeed, "zombie speed, world units per second"},
    SettingSpec{"zombie.bodyOffset", Kind::Pair, -kSize, kSize, "a zombie's body box offset"},
    SettingSpec{"zombie.bodySize", Kind::Pair, 0, kSize, "a zombie's body box size"},
    SettingSpec{"zombie.weaponOffset", Kind::Pair, -kSize, kSize, "a zombie's weapon box offset"},
    SettingSpec{"zombie.weaponSize", Kind::Pair, 0, kSize, "a zombie's weapon box size"},
    SettingSpec{"boat.speed", Kind::Number, 0, kSpeed, "boat speed, world units per second"},
    SettingSpec{"bullet.speed", Kind::Number, 0, kSpeed, "bullet speed, world units per second"},
    SettingSpec{"bullet.radius", Kind::Number, 0, kSize, "bullet hit radius, world units"},
    SettingSpec{"coin.radius", Kind::Number, 0, kSize, "coin pick-up radius, world units"},
    SettingSpec{"water.speed", Kind::Integer, 0, 1000,
                "water scroll speed, world units per second"},
    SettingSpec{"water.shredderX", Kind::Number, -kWorld, kWorld,
                "x where water tiles return to their pool"},
    SettingSpec{"pools.Text", Kind::Integer, 0, 1000, "floating texts made up front"},
    SettingSpec{"pools.Coin", Kind::Integer, 0, 1000, "interface coins made up front"},
    SettingSpec{"pools.Boat", Kind::Integer, 0, 1000, "boats made up front"},
    SettingSpec{"pools.Zombie", Kind::Integer, 0, 1000, "zombies made up front"},
    SettingSpec{"pools.IngameCoin", Kind::Integer, 0, 1000, "field coins made up front"},
    SettingSpec{"pools.Bullet", Kind::Integer, 0, 1000, "bullets made up front"},
    SettingSpec{"pools.WaterBackground", Kind::Integer, 0, 1000, "water tiles made up front"},
    SettingSpec{"camera.center", Kind::Pair, -kWorld, kWorld, "the camera's centre, world units"},
    SettingSpec{"camera.halfHeight", Kind::Number, 0.01, kWorld,
                "half the view's height, world units"},
    SettingSpec{"camera.minHalfWidth", Kind::Number, 0, kWorld,
                "half the view's narrowest width, world units"},
    SettingSpec{"camera.background", Kind::Colour, 0, 0, "the colour behind everything"},
    SettingSpec{"canvas.referenceResolution", Kind::Pair, 1, kPixels,
                "the interface's design size, pixels"},
    SettingSpec{"canvas.matchWidthOrHeight", Kind::Number, 0, 1,
                "0 scales the interface by width, 1 by height"},
    SettingSpec{"joystick.type", Kind::Text, 0, 32,
                "Basic, Horizontal, Vertical, DPad (each also ...Boundless), ..."},
    SettingSpec{"joystick.knobMovementRadius", Kind::Number, 0, kPixels,
                "how far the knob moves, canvas pixels"},
    SettingSpec{"joystick.inputRadius", Kind::Number, 0, kPixels,
                "the radius a touch steers in, canvas pixels"},
    SettingSpec{"joystick.restrictInputStartToTap", Kind::Bool, 0, 0,
                "a touch must start inside tapRadius"},
    SettingSpec{"joystick.tapRadius", Kind::Number, 0, kPixels,
                "the radius a steering touch starts in, canvas pixels"},
    SettingSpec{"joystick.snapJoystickBaseToFirstTouch", Kind::Bool, 0, 0,
                "the base jumps to the first touch"},
    SettingSpec{"gameController.targetFrameRate", Kind::Text, 0, 64, "the frame-rate cap by name"},
    SettingSpec{"gameController.multiTouchEnabled", Kind::Bool, 0, 0,
                "more than one finger at once"},
    SettingSpec{"gameController.currencyName", Kind::Text, 0, 64, "the coin's name in texts"},
    SettingSpec{"gameController.currencyColor", Kind::Colour, 0, 0, "the coin's colour in texts"},
    SettingSpec{"gameController.defaultIconSprite", Kind::Text, 0, 128,
                "the sprite of icons without their own"},
    SettingSpec{"gameController.appleId", Kind::Text, 0, 64, "the game's store id on iOS"},
    SettingSpec{"gameController.androidUrl", Kind::Text, 0, 2048,
                "the game's store address on Android"},
    SettingSpec{"gameController.iosUrl", Kind::Text, 0, 2048, "the game's store address on iOS"},
    SettingSpec{"audioController.waitTimeSinceSceneLoad", Kind::Number, 0, kSeconds,
                "seconds before the first music"},
    SettingSpec{"audioController.firstBackgroundMusicToPlay", Kind::Text, 0, 64,
                "the first music by name"},
    SettingSpec{"audioController.onOffOptions", Kind::Bool, 0, 0,
                "the options screen shows switches, not sliders"},
    // The advertising and analytics identifiers and keys, read by the marketing controllers.
    SettingSpec{"adController.aesKey", Kind::Text, 0, 64, "the house-ad query cipher key"},
    SettingSpec{"adController.aesIvBase64", Kind::Text, 0, 128,
                "the house-ad query cipher IV, Base64"},
    SettingSpec{"adController.feedBaseURL", Kind::Text, 0, 2048,
                "the house-ad feed address; {dataobject} takes the query"},
    SettingSpec{"adController.androidAdmobAppId", Kind::Text, 0, 256, "the ad SDK's app id"},
    SettingSpec{"adController.androidAdmobBannerId", Kind::Text, 0, 256, "the banner unit id"},
    SettingSpec{"adController.androidAdmobInterstitialId", Kind::Text, 0, 256,
                "the interstitial unit id"},
    SettingSpec{"adController.androidAdmobRewardBasedVideoId", Kind::Text, 0, 256,
                "the rewarded-video unit id"},
    SettingSpec{"adController.androidPruvanId", Kind::Text, 0, 256, "the house-ad publisher id"},
    SettingSpec{"analytics.attributionKey", Kind::Text, 0, 256, "the install-attribution key"},
    SettingSpec{"analytics.attributionEnabled", Kind::Bool, 0, 0, "install attribution wanted"},
    SettingSpec{"privacy.debugAgeRangeType", Kind::Text, 0, 64,
                "the age range debug and QA builds use instead of the saved one, by name"},
    SettingSpec{"debugFile.maxMessages", Kind::Integer, 0, 1000000,
                "log lines the debug file keeps"},
    // The debug overlays of debug and QA builds (and headless runs with --debug-overlays).
    SettingSpec{"debugController.displayBackgrounds", Kind::Bool, 0, 0,
                "the overlays' groups draw their dark backgrounds"},
    SettingSpec{"debugController.backgroundAlpha", Kind::Number, 0, 1,
                "opacity of the groups' backgrounds"},
    SettingSpec{"debugController.referenceResolution", Kind::Pair, 1, kPixels,
                "canvas units of the debug canvas's reference screen"},
    SettingSpec{"debugFPS.anchor", Kind::Text, 0, 16,
                "where the read-out sits: TopLeft, TopCenter, TopRight, BottomLeft, "
                "BottomCenter or BottomRight"},
    SettingSpec{"debugFPS.updateInterval", Kind::Number, 0, kSeconds,
                "seconds of real time between refreshes of the read-out"},
    SettingSpec{"debugFPS.fpsData", Kind::Bool, 0, 0, "the read-out shows the frame rate"},
    SettingSpec{"debugFPS.memory", Kind::Bool, 0, 0, "the read-out shows the memory held"},
    SettingSpec{"debugFPS.platform", Kind::Bool, 0, 0, "the read-out shows the system"},
    SettingSpec{"debugFPS.cpuModel", Kind::Bool, 0, 0, "the read-out shows the processor"},
    SettingSpec{"debugFPS.gpuModel", Kind::Bool, 0, 0, "the read-out shows the graphics device"},
    SettingSpec{"debugFPS.gpuApi", Kind::Bool, 0, 0, "the read-out shows the graphics API"},
    SettingSpec{"debugFPS.gpuSpec", Kind::Bool, 0, 0,
                "the read-out shows the shader level and graphics memory"},
    SettingSpec{"debugFPS.ramSize", Kind::Bool, 0, 0, "the read-out shows the system memory"},
    SettingSpec{"debugFPS.screenData", Kind::Bool, 0, 0,
                "the read-out shows the screen and window sizes"},
    SettingSpec{"debugFPS.deviceModel", Kind::Bool, 0, 0, "the read-out shows the device model"},
    SettingSpec{"debugScreen.anchor", Kind::Text, 0, 16,
                "where the on-screen log sits (the names of debugFPS.anchor)"},
    SettingSpec{"debugScreen.maxMessages", Kind::Integer, 0, 100, "entries the on-screen log keeps"},
    SettingSpec{"debugScreen.fontSize", Kind::Number, 0, 100,
                "text size of the on-screen log, debug canvas units"},
    SettingSpec{"screens.gameContinueEnabled", Kind::Bool, 0, 0,
                "the continue offer is made at all"},
    SettingSpec{"screens.continueMaxTime", Kind::Number, 0, kSeconds,
                "seconds the continue offer waits"},
    SettingSpec{"screens.continueCountUp", Kind::Bool, 0, 0, "the continue countdown counts up"},
    SettingSpec{"screens.firstUI", Kind::Text, 0, 16,
                "the opening screen: MainMenu, or Game for straight into a run"},
    SettingSpec{"mainMenu.missionEnabled", Kind::Bool, 0, 0,
                "the missions button shows a badge while a reward waits"},
    SettingSpec{"credits.androidDeveloperPage", Kind::Text, 0, 2048,
                "the maker's page on the Android store"},
    SettingSpec{"credits.iosDeveloperPage", Kind::Text, 0, 2048,
                "the maker's page on the iOS store"},
    SettingSpec{"credits.socialPage", Kind::Text, 0, 2048,
                "the maker's page on a social network"},
    SettingSpec{"adController.admobRewardBasedVideoRewardAmount", Kind::Integer, 0, 1000000,
                "coins a rewarded video pays"},
};

}  // namespace

// The view points into a constexpr array with static storage, so it stays valid for the whole run
// and callers may keep it. They own nothing and cannot change the rows.
std::span<const SettingSpec> GameSettingsSchema() {
  return kSchema;
}

// Builds the text by walking the table in its own order, without sorting or grouping. Each setting
// takes two lines: the key with its range, then the meaning indented below. The rows supply all
// the wording, so a meaning should read well on its own. Nothing is printed here; the caller gets
// the finished string.
std::string SettingsReference() {
  std::string out;
  // Goes over the array directly, so the listing cannot differ from what GameSettingsSchema
  // returns.
  for (const SettingSpec& spec : kSchema) {
    std::string line = "  " + std::string(spec.key);
    // Pads with spaces so that the ranges line up at column 44, with at least one space after the
    // key. "player.speed" makes a line of 14 characters, which grows to 44.
    // "adController.admobRewardBasedVideoRewardAmount" makes 48, already past the column, so it
    // grows to 49 and its range starts a little further right. Without the "+ 1" such a key would
    // be cut off at 44 if the width were fixed, or run into its range. The type is spelled out for
    // std::max because size() and the literal 44 have different types.
    line.resize(std::max<std::size_t>(line.size() + 1, 44), ' ');
    // The range text comes from the row itself, so it follows the limits in the table, including
    // those given through the shared constants.
    line += spec.RangeText();
    // The meaning goes on a line of its own, indented deeper than the key, so a long one does not
    // disturb the column of ranges.
    line += "\n      ";
    line += spec.meaning;
    // Every entry ends with a newline, the last one too, so a caller can print the result as it
    // is.
    out += line + "\n";
  }
  return out;
}

}  // namespace hs
