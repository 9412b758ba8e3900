#pragma once
// The performance and device read-out: frame rate and its running average, memory, and the
// device lines that are switched on, in a label placed in one of the DebugController's groups.
//
// REFRESH: every frame only counts itself; once more than _updateInterval seconds of real time
// (not slowed by pausing) have passed since the last refresh, the text is rebuilt from
//   fps     = frames since the last refresh / seconds since it; ms = 1000 / fps
//   avg     = mean of every refresh's fps since start, cut to a whole number; avg ms likewise
//   colours fps and avg: below 10 error, below 30 warning, else good; memory held in MB: below
//           25 good, below 50 warning, else error
// in the one reused text, so a warm frame between refreshes allocates nothing. The first
// refresh comes once more than one interval has passed since start-up.
//
// NUMBER FORMS: fps and the MB of memory are written rounded ("59"; nothing at all for 0), the
// milliseconds and memory with at most two decimals (17.0 -> "17", 0.5 -> ".5"), counts and
// sizes as plain integers.
//
// TAP: the label's button swaps the read-out between left and right (DebugController::
// Opposite); the move happens on the next frame. In a bottom group the read-out is the group's
// last child, in a top group its first, so it sits nearest the screen's edge.
//
// The game has one font, so the read-out is always bold. Without a DebugController (with its
// frame) on its object the component does nothing.

#include <string>

#include "diagnostics/debug_controller.hpp"
#include "host/core/component.hpp"

namespace hs {

class Button;
class DeviceInfo;
class RectTransform;
class Settings;
class Text;

class DebugFPS : public Component {
 public:
  using AnchorType = DebugController::AnchorType;

  struct Config {
    AnchorType anchor = AnchorType::TopLeft;
    float updateInterval = 1.0f;  // seconds of real time between refreshes
    std::string goodColor = "<#5BF96FFF>";
    std::string warningColor = "<#ECE058FF>";
    std::string errorColor = "<#F95B5BFF>";
    std::string deviceColor = "<#C3C3C3FF>";
    float primaryFontSize = 4.5f;    // canvas units
    float secondaryFontSize = 4.5f;  // canvas units, the device lines
    bool fpsData = true;
    bool memory = true;
    bool platform = false;
    bool cpuModel = false;
    bool gpuModel = false;
    bool gpuApi = false;
    bool gpuSpec = false;
    bool ramSize = false;
    bool screenData = false;
    bool deviceModel = false;
  };
  // Settings under debugFPS.: anchor (a name of AnchorType), updateInterval, and the switches
  // fpsData, memory, platform, cpuModel, gpuModel, gpuApi, gpuSpec, ramSize, screenData,
  // deviceModel.
  static Config ConfigFromSettings(const Settings& settings);

  // `device` outlives the component.
  DebugFPS(const DeviceInfo& device, Config config);
  explicit DebugFPS(const DeviceInfo& device) : DebugFPS(device, Config{}) {}

  void Awake() override;
  void Update() override;

  void ChangeAnchorPosition();

  AnchorType Anchor() const { return _config.anchor; }
  void SetAnchor(AnchorType anchor) { _config.anchor = anchor; }
  Config& GetConfig() { return _config; }
  const std::string& ReadOut() const { return _text; }
  // Refreshes of the text so far.
  int Refreshes() const { return static_cast<int>(_framesAvgTick); }
  // The label's object, null before Awake.
  Text* Label() const { return _label; }

  // The shader level as "4.5" for 10..99, else "N/A".
  static std::string ShaderLevelText(int level);

 private:
  void Place();
  void Refresh(double now);
  void AppendDeviceLines();

  const DeviceInfo& _device;
  Config _config;
  AnchorType _previousAnchor = AnchorType::TopLeft;
  double _lastInterval = 0.0;  // s of real time at the last refresh
  int _frames = 0;
  double _framesAvg = 0.0;  // sum of every refresh's fps
  double _framesAvgTick = 0.0;  // refreshes so far
  const std::string* _fpsColor = nullptr;
  const std::string* _fpsAvgColor = nullptr;
  const std::string* _memColor = nullptr;
  std::string _text;
  DebugController* _controller = nullptr;
  Button* _button = nullptr;
  RectTransform* _rect = nullptr;
  Text* _label = nullptr;
};

}  // namespace hs
