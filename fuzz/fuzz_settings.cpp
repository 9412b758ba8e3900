// Settings loader under arbitrary input: a layer of JSON text, then every typed reader on a few
// keys the text may or may not hold. Nothing may crash, hang or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "util/settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  hs::Settings settings;
  (void)settings.MergeJsonText(R"({"world": {"speed": 5, "spawns": [[1, 2]]}})", "defaults");
  (void)settings.MergeJsonText(text, "fuzz");
  (void)settings.MergeAssignment(text.substr(0, 64));
  for (std::string_view key : {"world", "world.speed", "world.spawns", "a", "a.b", "ads.bannerId"}) {
    (void)settings.GetFloat(key, 1.0f);
    (void)settings.GetInt(key, 1);
    (void)settings.GetBool(key, false);
    (void)settings.GetString(key, "x");
    (void)settings.GetVector2(key, {});
    (void)settings.GetVector3(key, {});
    (void)settings.GetVector2List(key);
    (void)settings.GetFloatList(key);
    (void)settings.GetStringList(key);
    (void)settings.GetColor(key, {});
  }
  (void)settings.ToText();
  return 0;
}
