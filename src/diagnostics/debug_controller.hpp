#pragma once
// The frame the debug overlays live in: six groups in the corners and edge centres of a
// full-screen debug canvas, each stacking its overlays in a column, growing with them and drawn
// over a translucent black background. A group shows only while it holds an overlay.
//
// Built when the controller is awoken (the overlays, DebugFPS and DebugScreen on the same object,
// are added after it and place themselves through SetAnchorPosition):
//   root rect    stretched over the debug canvas, centred pivot, no offsets, scale 1
//   groups       "Top Left", "Top Center", "Top Right", "Bottom Left", "Bottom Center",
//                "Bottom Right": anchors and pivot at that point of the root; a vertical layout
//                (padding 2, spacing 1, upper left, children fill both ways) and a content-size
//                fitter (preferred width and height); a black image of alpha _backgroundAlpha,
//                disabled when _displayBackgrounds is off; all inactive.
// F3 shows and hides the whole debug canvas.
//
// The single instance survives scene loads; a later one destroys its own object.

#include <array>
#include <cstdint>
#include <string_view>

#include "host/core/object_handle.hpp"
#include "host/core/singleton_component.hpp"
#include "util/vector.hpp"

namespace hs {

class Canvas;
class Image;
class RectTransform;
class Settings;
class Text;

class DebugController : public SingletonComponent<DebugController> {
 public:
  enum class AnchorType : std::uint8_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
  };
  static constexpr int kGroupCount = 6;

  struct Config {
    bool displayBackgrounds = true;
    float backgroundAlpha = 0.35f;  // 0..1
    ObjectHandle root{};            // the object whose rect holds the groups (has a UI rect)
  };
  // Settings: debugController.displayBackgrounds (true), debugController.backgroundAlpha (0.35).
  static Config ConfigFromSettings(const Settings& settings, Config config);

  explicit DebugController(Config config);

  void Awake() override;
  void Update() override;

  // Moves `rect` into the group of `aPosition` (activating it) keeping its local values, then
  // deactivates every group left empty. The form with a label also aligns its text: top left
  // for TopLeft, BottomLeft and BottomCenter, top right for the others. A position outside the
  // six only deactivates the empty groups.
  void SetAnchorPosition(AnchorType aPosition, RectTransform& rect);
  void SetAnchorPosition(AnchorType aPosition, RectTransform& rect, Text& text);

  static bool IsBottom(AnchorType anchor) { return static_cast<int>(anchor) > 2; }
  // The overlays' tap: TopLeft <-> TopRight, BottomLeft <-> BottomRight; the centres stay.
  static AnchorType Opposite(AnchorType anchor);
  // The point of the root a group sits at (anchors and pivot alike).
  static Vector2 AnchorPoint(AnchorType anchor);
  static const char* GroupName(AnchorType anchor);
  // The setting `key` as an AnchorType by its name ("TopLeft" ... "BottomRight"); `fallback`
  // when absent, and (with a warning) when it names none of them.
  static AnchorType AnchorSetting(const Settings& settings, std::string_view key,
                                  AnchorType fallback);

  // Null before Awake or for a position outside the six.
  SceneObject* Group(AnchorType anchor) const;
  Image* GroupBackground(AnchorType anchor) const;
  Canvas* DebugCanvas() const { return _debugCanvas; }
  RectTransform* Root() const { return _root; }

 private:
  struct GroupParts {
    SceneObject* object = nullptr;
    RectTransform* rect = nullptr;
    Image* background = nullptr;
  };
  void BuildGroup(AnchorType anchor);
  void DeactivateEmptyGroups();

  Config _config;
  RectTransform* _root = nullptr;
  Canvas* _debugCanvas = nullptr;
  std::array<GroupParts, kGroupCount> _groups{};
};

}  // namespace hs
