/*
 * Stores the given facts, replacing a zero or negative dpi with 160.
 */
#include "platform/headless/fixed_device_info.hpp"

#include <utility>

namespace hs {

FixedDeviceInfo::FixedDeviceInfo(FixedDeviceFacts facts) : _facts(std::move(facts)) {
  if (_facts.screen.dpi <= 0.0f) _facts.screen.dpi = 160.0f;
}

}  // namespace hs
