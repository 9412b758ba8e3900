/*
 * Turns a touch, the mouse or the host's steering axis into two shaped axes, a knob position and a
 * direction. Each frame Update picks the controlling point nearest the base, tests its distance,
 * and either hands it to ApplyPoint or releases the stick and lets ApplySteering try. Both paths
 * finish the same way: shape the axes, place the knob from them, then derive the direction from
 * them. Awake must have taken the base rect and Start the pixel radii before the distances mean
 * anything. Readers get the axes only through getters that check who is in control.
 */
#include "player/joystick_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/core/input.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/time.hpp"
#include "player/game_screen_query.hpp"

namespace hs {

namespace {

constexpr float kPixelsPerDiameterUnit = 0.5f;  // a diameter in canvas units to a radius
// Close to 1/sqrt(2), so a diagonal push has a length of about 0.99, nearly that of a straight
// one.
constexpr float kDiagonalSnap = 0.7f;
// Both axes must exceed this before the combined pad types choose a diagonal over a straight
// direction.
constexpr float kDiagonalThreshold = 0.2f;

float Distance2D(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

JoystickController::JoystickController()
    : SingletonComponent({.duplicate = SingletonRules::DuplicateRule::DestroyObject,
                          .persistence = SingletonRules::Persistence::SceneOnly}) {}

JoystickController::JoystickController(Settings settings) : JoystickController() {
  _joystickType = settings.joystickType;
  _knobMovementRadius = settings.knobMovementRadius;
  _inputRadius = settings.inputRadius;
  _restrictInputStartToTap = settings.restrictInputStartToTap;
  _tapRadius = settings.tapRadius;
  _snapJoystickBaseToFirstTouch = settings.snapJoystickBaseToFirstTouch;
  _joystickKnobRect = settings.knob;
  _debugTouchLocationRect = settings.debugTouchLocation;
  if (_debugTouchLocationRect != nullptr) {
    _debugTouchLocationImage = _debugTouchLocationRect->Object().GetComponent<Image>();
  }
}

// Until this has run, BasePosition falls back to the zero vector.
void JoystickController::Awake() {
  _joystickControllerRect = &RectTransform::Attach(Object());
  CheckForBoundlessJoystick();
}

// Relies on the enum numbering: odd JoystickType values are the boundless ones, so a new type must
// keep that pairing. For the others the tap radius is capped at the input radius, otherwise a
// touch accepted at the edge of the tap circle would be let go on the next frame. With a tap size
// of 200 and an input size of 180, both become 180. Snapping survives there only together with a
// restricted start.
void JoystickController::CheckForBoundlessJoystick() {
  _boundlessJoystick = (static_cast<int>(_joystickType) % 2) == 1;
  if (_boundlessJoystick) return;
  _tapRadius = std::min(_tapRadius, _inputRadius);
  if (!_restrictInputStartToTap) _snapJoystickBaseToFirstTouch = false;
}

bool JoystickController::ShowSnapJoystickBaseToFirstTouch() const {
  return _boundlessJoystick || _restrictInputStartToTap;
}

void JoystickController::Start() {
  _canvas = ComponentHandle<Canvas>(Object().GetComponentInParent<Canvas>(true));
  RefreshPixelRadii();
}

// Without a canvas the last known scale factor stays in use, 1 at first. A knob size of 60 at
// scale 2 gives 60 x 2 x 0.5 = 60 pixels of radius.
void JoystickController::RefreshPixelRadii() {
  if (const Canvas* canvas = _canvas.Get()) _canvasScaleFactor = canvas->ScaleFactor();
  _tapRadiusInPixels = _canvasScaleFactor * _tapRadius * kPixelsPerDiameterUnit;
  _inputRadiusInPixels = _inputRadius * _canvasScaleFactor * kPixelsPerDiameterUnit;
  _knobMovementRadiusInPixels = _knobMovementRadius * _canvasScaleFactor * kPixelsPerDiameterUnit;
}

Vector3 JoystickController::BasePosition() const {
  return _joystickControllerRect != nullptr ? _joystickControllerRect->Position() : Vector3{};
}

bool JoystickController::InGameScreenShown() {
  const IGameScreenQuery* screens = IGameScreenQuery::Current();
  return screens == nullptr || screens->InGameScreenShown();
}

bool JoystickController::SnapsOnTap() const { return _snapJoystickBaseToFirstTouch; }

// The zero vector stands for "no home recorded", so a home already stored is not overwritten by a
// later call, even while the base is displaced.
void JoystickController::SetOriginalPosition() {
  if (_originalPosition == Vector3{}) _originalPosition = BasePosition();
}

void JoystickController::Update() {
  if (!_joystickEnabled || GetTime().TimeScale() == 0.0f || !InGameScreenShown()) return;
  if (const Canvas* canvas = _canvas.Get(); canvas != nullptr &&
                                            canvas->ScaleFactor() != _canvasScaleFactor) {
    RefreshPixelRadii();
  }
  // The home has to be recorded before ApplyPoint can move the base, or the displaced position
  // would be taken for it.
  if (SnapsOnTap() && _originalPosition == Vector3{}) SetOriginalPosition();
  _distanceBetweenTouchAndJoystick = 0.0f;

  Vector3 point;
  float distance = 0.0f;
  if (!FindControllingPoint(point, distance)) {
    ResetJoystick();
    // Runs after the reset because the reset clears both the axes and the keys flag; with no
    // steering the stick simply stays at rest.
    ApplySteering(GetInput().SteeringAxis());
    return;
  }
  _distanceBetweenTouchAndJoystick = distance;

  // A restricted stick that is not yet held is judged by the tap radius, boundless or not. Once
  // held, a boundless stick has no distance limit, while the others are let go beyond the input
  // radius.
  const bool tooFar = (_restrictInputStartToTap && !_playerIsTouchingJoystick)
                          ? distance > _tapRadiusInPixels
                          : (!_boundlessJoystick && distance > _inputRadiusInPixels);
  if (tooFar) {
    ResetJoystick();
    ApplySteering(GetInput().SteeringAxis());
    return;
  }
  ApplyPoint(point, distance);
}

// When touches exist but none is eligible, this still returns true, with the distance left at the
// largest float. That happens only for a restricted, released stick, so Update's tap radius test
// then rejects the point. The mouse is consulted only when there are no touches at all.
bool JoystickController::FindControllingPoint(Vector3& point, float& distance) const {
  const Input& input = GetInput();
  const Vector3 base = BasePosition();
  if (input.TouchCount() > 0) {
    distance = std::numeric_limits<float>::max();
    point = Vector3{};
    for (int i = 0; i < input.TouchCount(); ++i) {
      const Touch& touch = input.GetTouch(i);
      const bool eligible = !_restrictInputStartToTap || _playerIsTouchingJoystick ||
                            touch.phase == TouchPhase::Began;
      if (!eligible) continue;
      const Vector3 candidate{touch.position.x, touch.position.y, 0.0f};
      const float d = Distance2D(candidate, base);
      if (d < distance) {
        distance = d;
        point = candidate;
      }
    }
    return true;
  }
  if (!MouseEligible()) return false;
  const Vector2 mouse = input.MousePosition();
  point = Vector3{mouse.x, mouse.y, 0.0f};
  distance = Distance2D(point, base);
  return true;
}

bool JoystickController::MouseEligible() const {
  const Input& input = GetInput();
  if (_restrictInputStartToTap && !_playerIsTouchingJoystick) return input.GetMouseButtonDown(0);
  return input.GetMouseButton(0) || input.GetMouseButtonDown(0);
}

void JoystickController::ApplyPoint(Vector3 point, float distance) {
  _steeredByKeys = false;
  // First contact only moves the base under the finger. Offsets are measured from the new base
  // from the next frame on, and the knob is placed after the move because it is positioned
  // relative to the base.
  if (!_playerIsTouchingJoystick && _snapJoystickBaseToFirstTouch) {
    if (_joystickControllerRect != nullptr) _joystickControllerRect->SetPosition(point);
    _playerIsTouchingJoystick = true;
    XAxis = 0.0f;
    YAxis = 0.0f;
    PlaceKnob();
    _joystickDirection = CurrentJoystickDirection();
    return;
  }
  _playerIsTouchingJoystick = true;
  if (_debugTouchLocationRect != nullptr) {
    _debugTouchLocationRect->SetPosition(point);
    if (_debugTouchLocationImage != nullptr) _debugTouchLocationImage->SetColor(Color{0.0f, 1.0f, 0.0f, 1.0f});
  }
  const Vector3 offset = point - BasePosition();
  const float radius = _knobMovementRadiusInPixels;
  // With a radius of 30, an offset of (15, 0) gives (0.5, 0), while (30, 40) lies 50 away and
  // becomes (0.6, 0.8). Testing the radius first also keeps a zero radius out of the division.
  if (radius > 0.0f && distance <= radius) {
    XAxis = offset.x / radius;
    YAxis = offset.y / radius;
  } else {
    // Unit length beyond the knob circle; a point right on the base gives no push.
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    XAxis = length > 0.0f ? offset.x / length : 0.0f;
    YAxis = length > 0.0f ? offset.y / length : 0.0f;
  }
  ShapeAxes();
  PlaceKnob();
  _joystickDirection = CurrentJoystickDirection();
}

void JoystickController::ApplySteering(Vector2 steering) {
  if (steering.x == 0.0f && steering.y == 0.0f) return;
  _steeredByKeys = true;
  XAxis = steering.x;
  YAxis = steering.y;
  ShapeAxes();
  PlaceKnob();
  _joystickDirection = CurrentJoystickDirection();
}

// For the combined types, (0.9, 0.3) passes the threshold on both axes and becomes (0.7, 0.7),
// while (0.95, 0.1) becomes (1, 0).
void JoystickController::ShapeAxes() {
  switch (_joystickType) {
    case JoystickType::DPad:
    case JoystickType::DPadBoundless:
      LinearMovement();
      break;
    case JoystickType::DPadAndXPad:
    case JoystickType::DPadAndXpadBoundless:
      if (std::fabs(XAxis) > kDiagonalThreshold && std::fabs(YAxis) > kDiagonalThreshold) {
        DiagonalMovement();
      } else {
        LinearMovement();
      }
      break;
    case JoystickType::XPad:
    case JoystickType::XPadBoundless:
      DiagonalMovement();
      break;
    case JoystickType::Vertical:
    case JoystickType::VerticalBoundless:
      XAxis = 0.0f;
      break;
    case JoystickType::Horizontal:
    case JoystickType::HorizontalBoundless:
      YAxis = 0.0f;
      break;
    case JoystickType::Basic:
    case JoystickType::BasicBoundless:
      break;
  }
}

void JoystickController::PlaceKnob() {
  if (_joystickKnobRect == nullptr) return;
  const float radius = _knobMovementRadiusInPixels;
  _joystickKnobRect->SetPosition(BasePosition() + Vector3{XAxis * radius, YAxis * radius, 0.0f});
}

// The larger axis wins and is pushed to full deflection; a tie goes to the vertical, so (0.6, 0.6)
// becomes (0, 1).
void JoystickController::LinearMovement() {
  if (std::fabs(XAxis) > std::fabs(YAxis)) {
    YAxis = 0.0f;
    XAxis = XAxis > 0.0f ? 1.0f : -1.0f;
  } else {
    XAxis = 0.0f;
    YAxis = YAxis > 0.0f ? 1.0f : -1.0f;
  }
}

// Only the signs matter here: (0.3, -0.9) becomes (0.7, -0.7).
void JoystickController::DiagonalMovement() {
  XAxis = XAxis > 0.0f ? kDiagonalSnap : -kDiagonalSnap;
  YAxis = YAxis > 0.0f ? kDiagonalSnap : -kDiagonalSnap;
}

// The exact float comparisons work because LinearMovement and DiagonalMovement assign these same
// constants; changing what they store means changing the tests here. The snapping check relies on
// DPad and the types after it being numbered last. The remaining types report None.
JoystickController::JoystickDirection JoystickController::CurrentJoystickDirection() const {
  const int type = static_cast<int>(_joystickType);
  const bool snapping = type >= static_cast<int>(JoystickType::DPad);
  if (!snapping || !(_playerIsTouchingJoystick || _steeredByKeys)) return JoystickDirection::None;
  if (XAxis == 1.0f) return JoystickDirection::Right;
  if (XAxis == -1.0f) return JoystickDirection::Left;
  if (YAxis == 1.0f) return JoystickDirection::Up;
  if (YAxis == -1.0f) return JoystickDirection::Down;
  if (XAxis == kDiagonalSnap && YAxis == kDiagonalSnap) return JoystickDirection::DiagonalUpRight;
  if (XAxis == kDiagonalSnap && YAxis == -kDiagonalSnap) {
    return JoystickDirection::DiagonalDownRight;
  }
  if (XAxis == -kDiagonalSnap && YAxis == kDiagonalSnap) return JoystickDirection::DiagonalUpLeft;
  if (XAxis == -kDiagonalSnap && YAxis == -kDiagonalSnap) {
    return JoystickDirection::DiagonalDownLeft;
  }
  return JoystickDirection::None;
}

// The base goes home before the knob is placed on it, and both control flags are cleared before
// the direction is worked out, which therefore becomes None.
void JoystickController::ResetJoystick() {
  // Before the home is recorded there is nowhere to return to.
  if (SnapsOnTap() && _joystickControllerRect != nullptr && _originalPosition != Vector3{}) {
    _joystickControllerRect->SetPosition(_originalPosition);
  }
  _playerIsTouchingJoystick = false;
  _steeredByKeys = false;
  XAxis = 0.0f;
  YAxis = 0.0f;
  PlaceKnob();
  _joystickDirection = CurrentJoystickDirection();
}

// The reset has to happen here, since Update returns early while disabled and would leave the knob
// where it was.
void JoystickController::DisableJoystick() {
  ResetJoystick();
  _joystickEnabled = false;
}

// The whole condition guards the value: an axis reads 0 unless the stick is enabled and a touch,
// click or steering input controls it.
float JoystickController::GetXAxis() const {
  return _joystickEnabled && (_playerIsTouchingJoystick || _steeredByKeys) ? XAxis : 0.0f;
}

float JoystickController::GetYAxis() const {
  return _joystickEnabled && (_playerIsTouchingJoystick || _steeredByKeys) ? YAxis : 0.0f;
}

}  // namespace hs
