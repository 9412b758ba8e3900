/*
 * Builds six anchored groups under a configured root rect and moves debug overlays between them.
 * Awake must run first: it fills the group array that the position calls index by anchor value.
 * Each move activates the target group, reparents the overlay and then switches off whichever
 * groups have no children left. Without a root the array stays null, and the lookups and moves
 * cope with that.
 */
#include "diagnostics/debug_controller.hpp"

#include <string>

#include "diagnostics/debug.hpp"
#include "host/core/input.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/content_size_fitter.hpp"
#include "host/ui/image.hpp"
#include "host/ui/layout_group.hpp"
#include "host/ui/text.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

constexpr float kGroupPadding = 2.0f;  // canvas units
constexpr float kGroupSpacing = 1.0f;  // canvas units

int Index(DebugController::AnchorType anchor) { return static_cast<int>(anchor); }

// An enum value cast from a number can lie outside the six, so this check has to come before an
// anchor indexes the group array.
bool IsKnown(DebugController::AnchorType anchor) {
  return Index(anchor) >= 0 && Index(anchor) < DebugController::kGroupCount;
}

}  // namespace

DebugController::Config DebugController::ConfigFromSettings(const Settings& settings,
                                                            Config config) {
  // The incoming config supplies the fallbacks, so a missing key keeps the caller's value; the
  // root handle passes through untouched.
  config.displayBackgrounds =
      settings.GetBool("debugController.displayBackgrounds", config.displayBackgrounds);
  config.backgroundAlpha = settings.GetFloat("debugController.backgroundAlpha", config.backgroundAlpha);
  return config;
}

DebugController::DebugController(Config config)
    : SingletonComponent({.duplicate = SingletonRules::DuplicateRule::DestroyObject,
                          .persistence = SingletonRules::Persistence::SurviveSceneLoads}),
      _config(config) {}

DebugController::AnchorType DebugController::Opposite(AnchorType anchor) {
  switch (anchor) {
    case AnchorType::TopLeft: return AnchorType::TopRight;
    case AnchorType::TopRight: return AnchorType::TopLeft;
    case AnchorType::BottomLeft: return AnchorType::BottomRight;
    case AnchorType::BottomRight: return AnchorType::BottomLeft;
    default: return anchor;
  }
}

// x runs from 0 at the left to 1 at the right and y from 0 at the bottom to 1 at the top, so
// TopRight is (1, 1). A value outside the six gives the centre.
Vector2 DebugController::AnchorPoint(AnchorType anchor) {
  switch (anchor) {
    case AnchorType::TopLeft: return {0.0f, 1.0f};
    case AnchorType::TopCenter: return {0.5f, 1.0f};
    case AnchorType::TopRight: return {1.0f, 1.0f};
    case AnchorType::BottomLeft: return {0.0f, 0.0f};
    case AnchorType::BottomCenter: return {0.5f, 0.0f};
    case AnchorType::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

const char* DebugController::GroupName(AnchorType anchor) {
  switch (anchor) {
    case AnchorType::TopLeft: return "Top Left";
    case AnchorType::TopCenter: return "Top Center";
    case AnchorType::TopRight: return "Top Right";
    case AnchorType::BottomLeft: return "Bottom Left";
    case AnchorType::BottomCenter: return "Bottom Center";
    case AnchorType::BottomRight: return "Bottom Right";
  }
  return "";
}

DebugController::AnchorType DebugController::AnchorSetting(const Settings& settings,
                                                           std::string_view key,
                                                           AnchorType fallback) {
  // Must stay in the order of AnchorType, because the matching position is cast straight to the
  // enum: "BottomLeft" at 3 becomes BottomLeft = 3. The comparison is exact, case included.
  static constexpr const char* kNames[kGroupCount] = {"TopLeft",    "TopCenter",    "TopRight",
                                                      "BottomLeft", "BottomCenter", "BottomRight"};
  if (!settings.Has(key)) return fallback;
  const std::string name = settings.GetString(key, "");
  for (int i = 0; i < kGroupCount; ++i) {
    if (name == kNames[i]) return static_cast<AnchorType>(i);
  }
  Debug::LogWarning(std::string(key) + ": unknown anchor '" + name +
                    "' (TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter or BottomRight).");
  return fallback;
}

void DebugController::Awake() {
  _debugCanvas = Object().GetComponentInChildren<Canvas>(true);
  if (_debugCanvas != nullptr) _debugCanvas->SetWorldCamera(Camera::Main(GetEngine()));
  SceneObject* rootObject = _config.root.Get();
  _root = rootObject != nullptr ? RectTransform::Of(*rootObject) : nullptr;
  if (_root == nullptr) return;  // no frame: SetAnchorPosition has nowhere to put an overlay
  // Anchors at opposite corners with a zero size delta make the root exactly as large as its
  // parent, whatever size the parent takes.
  _root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  _root->SetPivot({0.5f, 0.5f});
  _root->SetAnchoredPosition({0.0f, 0.0f});
  _root->SetSizeDelta({0.0f, 0.0f});
  _root->SetLocalScale({1.0f, 1.0f, 1.0f});
  for (int i = 0; i < kGroupCount; ++i) BuildGroup(static_cast<AnchorType>(i));
  // Runs after the building loop, so the groups are complete before they are hidden;
  // SetAnchorPosition activates one when its first overlay arrives.
  for (GroupParts& group : _groups) {
    if (!_config.displayBackgrounds) group.background->SetEnabled(false);
    group.object->SetActive(false);
  }
}

void DebugController::BuildGroup(AnchorType anchor) {
  const Vector2 point = AnchorPoint(anchor);
  // Using the same point for anchors and pivot pins that corner or edge, so a group grows inward:
  // TopRight, pinned at (1, 1), extends left and down. The size starts at zero because the fitter
  // below sets it.
  RectTransform& rect = RectTransform::Create(
      _root->Object(), GroupName(anchor),
      {.anchorMin = point, .anchorMax = point, .pivot = point, .sizeDelta = {0.0f, 0.0f}});
  GroupParts& group = _groups[static_cast<std::size_t>(Index(anchor))];
  group.object = &rect.Object();
  group.rect = &rect;
  auto& layout = group.object->AddComponent<VerticalLayoutGroup>();
  layout.SetPadding({kGroupPadding, kGroupPadding, kGroupPadding, kGroupPadding});
  layout.SetSpacing(kGroupSpacing);
  layout.SetChildAlignment(TextAnchor::UpperLeft);
  // The layout sizes the children and reports their combined preferred size, which the fitter
  // applies to the group. Two overlays 20 and 30 units high give 2 + 20 + 1 + 30 + 2 = 55, and the
  // width is the widest overlay plus 4.
  layout.SetChildControlWidth(true);
  layout.SetChildControlHeight(true);
  layout.SetChildForceExpandWidth(true);
  layout.SetChildForceExpandHeight(true);
  auto& fitter = group.object->AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  // Sits on the group object itself, so the background covers the group's rect, padding included,
  // and follows its size.
  group.background = &group.object->AddComponent<Image>();
  group.background->SetColor({0.0f, 0.0f, 0.0f, _config.backgroundAlpha});
}

void DebugController::Update() {
  if (_debugCanvas != nullptr && GetInput().GetKeyDown(KeyCode::F3)) {
    SceneObject& canvas = _debugCanvas->Object();
    // Flips the canvas object's own flag only; the active flags of the groups below keep their
    // values, so showing the canvas again restores the same set.
    canvas.SetActive(!canvas.ActiveSelf());
  }
}

SceneObject* DebugController::Group(AnchorType anchor) const {
  return IsKnown(anchor) ? _groups[static_cast<std::size_t>(Index(anchor))].object : nullptr;
}

Image* DebugController::GroupBackground(AnchorType anchor) const {
  return IsKnown(anchor) ? _groups[static_cast<std::size_t>(Index(anchor))].background : nullptr;
}

void DebugController::SetAnchorPosition(AnchorType aPosition, RectTransform& rect) {
  // Null for an unknown position or when no groups were built; the overlay then stays under its
  // present parent.
  if (SceneObject* group = Group(aPosition)) {
    if (!group->ActiveSelf()) group->SetActive(true);
    rect.Object().SetParent(group, false);
  }
  // Has to follow the reparenting: only then has the old group lost its child. Moving the sole
  // overlay from TopLeft to TopRight leaves TopLeft with 0 children, and it goes inactive here.
  // Run earlier, it would also switch the still empty target off again.
  DeactivateEmptyGroups();
}

// The switch has no default, so a position outside the six leaves the text alignment as it was.
void DebugController::SetAnchorPosition(AnchorType aPosition, RectTransform& rect, Text& text) {
  switch (aPosition) {
    case AnchorType::TopLeft:
    case AnchorType::BottomLeft:
    case AnchorType::BottomCenter: text.SetAlignment(TextAlignment::UpperLeft); break;
    case AnchorType::TopCenter:
    case AnchorType::TopRight:
    case AnchorType::BottomRight: text.SetAlignment(TextAlignment::UpperRight); break;
  }
  SetAnchorPosition(aPosition, rect);
}

// Tests each group's own flag rather than its visibility, so the groups are kept right even while
// F3 has hidden the canvas. The null test covers a controller without a root.
void DebugController::DeactivateEmptyGroups() {
  for (GroupParts& group : _groups) {
    if (group.object != nullptr && group.object->ChildCount() == 0 && group.object->ActiveSelf()) {
      group.object->SetActive(false);
    }
  }
}

}  // namespace hs
