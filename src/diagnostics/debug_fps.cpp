/*
 * Builds a rich-text read-out of frame rate, memory and device facts and shows it in a label
 * created under the controller's root. Awake makes the label; Update counts frames and, once the
 * interval is up, has Refresh rebuild the shared text, whose tail AppendDeviceLines fills. A tap
 * or SetAnchor changes just the configured anchor, and the next Update sees that it differs from
 * the placed one and moves the label. While the label is null, Update neither counts nor
 * refreshes.
 */
#include "diagnostics/debug_fps.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/services/device_info.hpp"
#include "host/ui/button.hpp"
#include "host/ui/text.hpp"
#include "util/number_text.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

constexpr double kBytesPerMb = 1024.0 * 1024.0;
constexpr std::size_t kTextCapacity = 1024;  // bytes; a read-out with every line on fits

// The shortest text that reads back as `value` ("4.5", "160").
void AppendNumber(std::string& out, float value) {
  // The shortest form of a float fits well within 32 characters. to_chars writes no terminator, so
  // the append goes by the end pointer.
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error == std::errc{}) out.append(buffer, end);
}

void AppendInt(std::string& out, long long value) {
  // A 64-bit value needs at most 20 characters, sign included.
  char buffer[24];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error == std::errc{}) out.append(buffer, end);
}

}  // namespace

// The colours and the two font sizes are not read from the settings; they keep Config's defaults.
DebugFPS::Config DebugFPS::ConfigFromSettings(const Settings& settings) {
  Config c;
  c.anchor = DebugController::AnchorSetting(settings, "debugFPS.anchor", c.anchor);
  c.updateInterval = settings.GetFloat("debugFPS.updateInterval", c.updateInterval);
  c.fpsData = settings.GetBool("debugFPS.fpsData", c.fpsData);
  c.memory = settings.GetBool("debugFPS.memory", c.memory);
  c.platform = settings.GetBool("debugFPS.platform", c.platform);
  c.cpuModel = settings.GetBool("debugFPS.cpuModel", c.cpuModel);
  c.gpuModel = settings.GetBool("debugFPS.gpuModel", c.gpuModel);
  c.gpuApi = settings.GetBool("debugFPS.gpuApi", c.gpuApi);
  c.gpuSpec = settings.GetBool("debugFPS.gpuSpec", c.gpuSpec);
  c.ramSize = settings.GetBool("debugFPS.ramSize", c.ramSize);
  c.screenData = settings.GetBool("debugFPS.screenData", c.screenData);
  c.deviceModel = settings.GetBool("debugFPS.deviceModel", c.deviceModel);
  return c;
}

// The anchor is read from _config, which is declared before _previousAnchor and so is already
// initialised.
DebugFPS::DebugFPS(const DeviceInfo& device, Config config)
    : _device(device), _config(std::move(config)), _previousAnchor(_config.anchor) {}

// The tens become the digit before the point and the ones the digit after it: 45 gives "4.5".
// Above 99 the tens would no longer fit one character.
std::string DebugFPS::ShaderLevelText(int level) {
  if (level < 10 || level > 99) return "N/A";
  return {static_cast<char>('0' + level / 10), '.', static_cast<char>('0' + level % 10)};
}

void DebugFPS::Awake() {
  if (!Enabled()) return;
  _text.reserve(kTextCapacity);
  _controller = GetComponent<DebugController>();
  if (_controller == nullptr || _controller->Root() == nullptr) return;
  _rect = &RectTransform::Create(_controller->Root()->Object(), "Debug FPS", {});
  SceneObject& object = _rect->Object();
  _button = &object.AddComponent<Button>();
  _label = &object.AddComponent<Text>();
  _label->SetWordWrapping(false);
  _label->SetFontSize(_config.primaryFontSize);
  _label->SetRaycastTarget(true);  // the button's tap lands on the text
  _button->OnClick().AddListener([this] { ChangeAnchorPosition(); });
  _controller->SetAnchorPosition(_config.anchor, *_rect, *_label);
  _previousAnchor = _config.anchor;
}

void DebugFPS::ChangeAnchorPosition() {
  if (!Enabled()) return;
  _config.anchor = DebugController::Opposite(_config.anchor);
}

// Needs _controller, _rect and _label; Awake sets the label last, so Update's null check on it
// covers all three.
void DebugFPS::Place() {
  _controller->SetAnchorPosition(_config.anchor, *_rect, *_label);
  if (DebugController::IsBottom(_config.anchor)) {
    _rect->Object().SetAsLastSibling();
  } else {
    _rect->Object().SetAsFirstSibling();
  }
  // Marks the move as done; otherwise Update would place the label again every frame.
  _previousAnchor = _config.anchor;
}

void DebugFPS::Update() {
  if (_label == nullptr) return;
  if (_config.anchor != _previousAnchor) Place();
  if (std::trunc(_label->FontSize()) != _config.primaryFontSize) {
    _label->SetFontSize(_config.primaryFontSize);
  }
  // Counted before the interval check, so the frame that triggers a refresh belongs to that
  // refresh.
  ++_frames;
  const double now = GetEngine().GetTime().RealtimeSinceStartup();
  // With an interval of zero or more, getting past this test means now is later than
  // _lastInterval, so Refresh does not divide by zero.
  if (now <= _lastInterval + _config.updateInterval) return;
  Refresh(now);
}

void DebugFPS::Refresh(double now) {
  // Divides by the time that really passed, not by the configured interval: 60 frames in 1.02 s
  // give about 58.8 fps and 17 ms.
  const double fps = _frames / (now - _lastInterval);
  const double ms = 1000.0 / std::max(fps, 0.00001);
  _framesAvg += fps;
  _framesAvgTick += 1.0;
  // Each refresh weighs the same however long it lasted: rates of 58.9 and 60.8 average 59.85, cut
  // to 59.
  const int avg = static_cast<int>(_framesAvg / _framesAvgTick);
  // Taken from the cut average, so 59 gives about 16.95 ms. An average below 1 is cut to 0, and
  // the floor then keeps the result finite.
  const double avgMs = 1000.0 / std::max<double>(avg, 0.00001);
  // Returns a pointer into _config, so no string is copied. The bounds are strict: exactly 10 is a
  // warning and exactly 30 is good.
  const auto rateColor = [this](double rate) {
    return rate < 10.0 ? &_config.errorColor
                       : rate < 30.0 ? &_config.warningColor : &_config.goodColor;
  };
  _fpsColor = rateColor(fps);
  _fpsAvgColor = rateColor(avg);

  _text.clear();
  _text += "<b>";
  // The switch only hides these lines; the average above is updated regardless, so switching them
  // on later still shows the mean since start.
  if (_config.fpsData) {
    _text += *_fpsColor;
    _text += "FPS: ";
    _text += NumberText::Whole(fps);
    _text += " [";
    _text += NumberText::TwoDecimals(ms);
    _text += " MS]\n";
    _text += *_fpsAvgColor;
    _text += "AVG: ";
    AppendInt(_text, avg);
    _text += " [";
    _text += NumberText::TwoDecimals(avgMs);
    _text += " MS]\n";
  }
  if (_config.memory) {
    // Read once, so both memory lines come from the same sample.
    const MemoryUsage memory = _device.Memory();
    const double total = static_cast<double>(memory.reservedBytes) / kBytesPerMb;
    const double allocated = static_cast<double>(memory.allocatedBytes) / kBytesPerMb;
    // The reserved total decides the colour of both lines: 60 MB reserved with 10 MB allocated
    // shows both in the error colour.
    _memColor = total < 25.0   ? &_config.goodColor
                : total < 50.0 ? &_config.warningColor
                               : &_config.errorColor;
    _text += *_memColor;
    _text += "MEM TOTAL: ";
    _text += NumberText::TwoDecimals(total);
    _text += " MB\n";
    _text += *_memColor;
    _text += "MEM ALLOC: ";
    _text += NumberText::TwoDecimals(allocated);
    _text += " MB\n";
  }
  _text += _config.deviceColor;
  // The size tag is not closed, so the device lines must stay last for the lines above to keep the
  // primary size.
  _text += "<size=";
  AppendNumber(_text, _config.secondaryFontSize);
  _text += ">";
  AppendDeviceLines();
  _text += "</b>";
  _label->SetText(_text);
  // Reset together with the time below, so the next frame count and its seconds cover the same
  // span.
  _frames = 0;
  _lastInterval = now;
}

void DebugFPS::AppendDeviceLines() {
  if (_config.platform) {
    _text += "OS: ";
    _text += _device.OperatingSystem();
    _text += " [";
    _text += RuntimePlatformName(_device.Platform());
    _text += "]\n";
  }
  if (_config.cpuModel) {
    const ProcessorInfo cpu = _device.Processor();
    _text += "CPU: ";
    _text += cpu.type;
    _text += " [";
    AppendInt(_text, cpu.count);
    _text += " cores]\n";
  }
  // The graphics facts are fetched once for up to three lines, and not at all when all three are
  // off.
  if (_config.gpuModel || _config.gpuApi || _config.gpuSpec) {
    const GraphicsInfo gpu = _device.Graphics();
    if (_config.gpuModel) {
      _text += "GPU: ";
      _text += gpu.deviceName;
      _text += "\n";
    }
    if (_config.gpuApi) {
      _text += "GPU: ";
      _text += gpu.version;
      _text += " [";
      _text += gpu.api;
      _text += "]\n";
    }
    if (_config.gpuSpec) {
      _text += "GPU: SM: ";
      _text += ShaderLevelText(gpu.shaderLevel);
      _text += ", VRAM: ";
      if (gpu.memoryMb > 0) {
        AppendInt(_text, gpu.memoryMb);
        _text += " MB\n";
      } else {
        _text += "N/A\n";
      }
    }
  }
  // An unknown size drops the whole line, unlike the VRAM entry, which prints "N/A".
  if (_config.ramSize && _device.SystemMemoryMb() > 0) {
    _text += "RAM: ";
    AppendInt(_text, _device.SystemMemoryMb());
    _text += " MB\n";
  }
  // A full line reads "SCR: 1920x1080@60Hz [window size: 1280x720, DPI: 96]"; the DPI part is left
  // out when it is not above zero.
  if (_config.screenData) {
    const ScreenInfo screen = _device.Screen();
    _text += "SCR: ";
    AppendInt(_text, screen.width);
    _text += "x";
    AppendInt(_text, screen.height);
    _text += "@";
    AppendInt(_text, screen.refreshRate);
    _text += "Hz [window size: ";
    AppendInt(_text, screen.windowWidth);
    _text += "x";
    AppendInt(_text, screen.windowHeight);
    if (screen.dpi > 0.0f) {
      _text += ", DPI: ";
      AppendNumber(_text, screen.dpi);
    }
    _text += "]\n";
  }
  if (_config.deviceModel) {
    _text += "Model: ";
    _text += _device.DeviceModel();
    _text += "\n";
  }
}

}  // namespace hs
