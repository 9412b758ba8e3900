#pragma once
// The on-screen stick: a base element on the interface canvas (this component's own rect) and a
// knob that follows the controlling finger within a circle, turned into two axes in -1..1.
//
// SIZES: the three settings are diameters in canvas units; on the first frame (and again when
// the canvas's scale factor s changes, e.g. a resized window) each becomes a radius in screen
// pixels: size x s x 0.5. Positions are screen pixels (the canvas overlays the screen).
//
// FRAME STEP (Update), unless disabled, the time scale is 0 or the screen controller shows a
// screen other than the in-game one (then the axes keep their values; with no screen
// controller in the scene the stick always runs):
//   - snapping on and no home yet: the base's position becomes its home (_originalPosition)
//   - the controlling point: with touches, the eligible touch nearest the base (earlier wins a
//     tie; eligible = start not restricted, or already touched, or began this frame); with none,
//     the mouse (held or pressed; only pressed while a restricted stick is released); none
//     eligible -> released
//   - distance tests: a restricted, released stick takes control only within the tap radius;
//     otherwise a non-boundless stick lets go beyond the input radius
//   - first contact with snapping: the base jumps to the point, axes 0, that frame only
//   - else the axes: offset / knob radius inside the knob circle, the unit vector beyond it (a
//     zero knob radius always takes the unit vector, and a zero offset gives 0, never NaN); then
//     shaped by type (DPad four-way, XPad diagonal, DPadAndXPad both, Horizontal/Vertical one
//     axis); the knob at base + axes x knob radius; the direction stored
//
// KEYS AND GAMEPAD: while no touch or click controls the stick, a non-zero steering axis of the
// host Input (arrow keys / WASD / gamepad stick) drives the axes instead, shaped by the same
// type, and the knob shows it. It never takes or blocks touch control: touches decide first.
//
// Singleton per scene: the first one becomes Instance; a later one destroys its own object.
// It does not survive scene loads.

#include <cstdint>

#include "host/core/component_handle.hpp"
#include "host/core/singleton_component.hpp"
#include "util/vector.hpp"

namespace hs {

class Canvas;
class Image;
class RectTransform;

class JoystickController : public SingletonComponent<JoystickController> {
 public:
  enum class JoystickType : std::uint8_t {
    Basic = 0,
    BasicBoundless = 1,
    Horizontal = 2,
    HorizontalBoundless = 3,
    Vertical = 4,
    VerticalBoundless = 5,
    DPad = 6,
    DPadBoundless = 7,
    XPad = 8,
    XPadBoundless = 9,
    DPadAndXPad = 10,
    DPadAndXpadBoundless = 11,
  };

  enum class JoystickDirection : std::uint8_t {
    None = 0,
    Up = 1,
    Down = 2,
    Left = 3,
    Right = 4,
    DiagonalUpRight = 5,
    DiagonalUpLeft = 6,
    DiagonalDownRight = 7,
    DiagonalDownLeft = 8,
  };

  // Values set with the scene (defaults as shipped by the code).
  struct Settings {
    JoystickType joystickType = JoystickType::Basic;
    float knobMovementRadius = 60.0f;  // canvas units (a diameter)
    float inputRadius = 180.0f;        // canvas units (a diameter)
    bool restrictInputStartToTap = false;
    float tapRadius = 180.0f;          // canvas units (a diameter)
    bool snapJoystickBaseToFirstTouch = false;
    RectTransform* knob = nullptr;               // _joystickKnobRect
    RectTransform* debugTouchLocation = nullptr;  // optional marker with an Image
  };

  JoystickController();
  explicit JoystickController(Settings settings);

  // Takes the own rect as the base and normalises the settings (CheckForBoundlessJoystick).
  void Awake() override;
  // Reads the canvas's scale factor and works out the pixel radii.
  void Start() override;
  void Update() override;

  float GetXAxis() const;
  float GetYAxis() const;
  // Enabled and controlled by a touch or click.
  bool HasInput() const { return _joystickEnabled && _playerIsTouchingJoystick; }
  JoystickDirection GetJoystickDirection() const { return _joystickDirection; }
  void EnableJoystick() { _joystickEnabled = true; }
  void DisableJoystick();
  void ResetJoystick();
  JoystickDirection CurrentJoystickDirection() const;
  void LinearMovement();
  void DiagonalMovement();
  void SetOriginalPosition();
  void CheckForBoundlessJoystick();
  bool ShowSnapJoystickBaseToFirstTouch() const;

  // ---- read-outs ----
  JoystickType Type() const { return _joystickType; }
  bool IsBoundless() const { return _boundlessJoystick; }
  bool IsEnabled() const { return _joystickEnabled; }
  bool IsTouched() const { return _playerIsTouchingJoystick; }
  // The keyboard / gamepad currently drives the axes (see KEYS AND GAMEPAD).
  bool IsSteeredByKeys() const { return _steeredByKeys; }
  float TapRadius() const { return _tapRadius; }
  bool SnapsBaseToFirstTouch() const { return _snapJoystickBaseToFirstTouch; }
  bool RestrictsInputStartToTap() const { return _restrictInputStartToTap; }
  float CanvasScaleFactor() const { return _canvasScaleFactor; }
  float TapRadiusInPixels() const { return _tapRadiusInPixels; }
  float InputRadiusInPixels() const { return _inputRadiusInPixels; }
  float KnobMovementRadiusInPixels() const { return _knobMovementRadiusInPixels; }
  float DistanceBetweenTouchAndJoystick() const { return _distanceBetweenTouchAndJoystick; }
  Vector3 OriginalPosition() const { return _originalPosition; }
  RectTransform* Base() const { return _joystickControllerRect; }
  RectTransform* Knob() const { return _joystickKnobRect; }

 private:
  // The controlling point and its distance from the base; false when none is eligible (the
  // stick has then been released).
  bool FindControllingPoint(Vector3& point, float& distance) const;
  bool MouseEligible() const;
  void ApplyPoint(Vector3 point, float distance);
  void ShapeAxes();
  void PlaceKnob();
  void ApplySteering(Vector2 steering);
  void RefreshPixelRadii();
  Vector3 BasePosition() const;
  bool SnapsOnTap() const;
  static bool InGameScreenShown();

  RectTransform* _joystickKnobRect = nullptr;
  JoystickType _joystickType = JoystickType::Basic;
  bool _boundlessJoystick = false;
  float _knobMovementRadius = 60.0f;  // canvas units
  float _inputRadius = 180.0f;        // canvas units
  bool _restrictInputStartToTap = false;
  float _tapRadius = 180.0f;          // canvas units
  bool _snapJoystickBaseToFirstTouch = false;
  Vector3 _originalPosition{};        // screen pixels
  bool _playerIsTouchingJoystick = false;
  float XAxis = 0.0f;
  float YAxis = 0.0f;
  JoystickDirection _joystickDirection = JoystickDirection::None;
  RectTransform* _joystickControllerRect = nullptr;
  ComponentHandle<Canvas> _canvas;
  float _canvasScaleFactor = 1.0f;
  float _tapRadiusInPixels = 90.0f;
  float _inputRadiusInPixels = 90.0f;
  float _knobMovementRadiusInPixels = 30.0f;
  float _distanceBetweenTouchAndJoystick = 0.0f;  // screen pixels
  bool _joystickEnabled = true;
  RectTransform* _debugTouchLocationRect = nullptr;
  Image* _debugTouchLocationImage = nullptr;
  bool _steeredByKeys = false;
};

}  // namespace hs
