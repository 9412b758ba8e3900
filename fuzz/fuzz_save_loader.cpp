// The save file is outside input: anyone can edit it. Whatever its bytes, the loader must neither
// read out of bounds nor hand the game a record that breaks the record's invariants, and a
// record it accepted must survive its own save text unchanged.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progression/save_game_codec.hpp"
#include "util/date_time.hpp"

namespace {

bool Safe(const hs::SaveGameData& r) {
  const int mission = hs::ToIndex(r.CurrentMissionType);
  const int age = static_cast<int>(r.AgeRangeType);
  return mission >= 0 && mission < hs::kMissionCount && age >= 0 && age <= 3 &&
         r.CurrentEquippedShopItem >= 0 && r.CurrentEquippedShopItem < hs::kShopItemCount &&
         r.BackgroundMusicVolume >= 0.0f && r.BackgroundMusicVolume <= 1.0f &&
         r.SoundEffectsVolume >= 0.0f && r.SoundEffectsVolume <= 1.0f &&
         std::isfinite(r.AlphaModifier) && r.UIRateGameNextShowTime >= 0 &&
         r.UIRateGameNextShowTime <= hs::DateTime::MaxTicks &&
         hs::DateTime::ParseTimestampText(r.AdsTemporarilyDisabledTimeLeft).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string covered = hs::SaveGameCodec::CoveredText(text);
  if (covered.size() > text.size() || text.substr(0, covered.size()) != covered) __builtin_trap();

  const auto parsed = hs::SaveGameCodec::ParseText(text);
  if (!parsed) return 0;
  const hs::SaveGameData& record = parsed.Value().record;
  if (!Safe(record)) __builtin_trap();

  const auto again = hs::SaveGameCodec::ParseText(hs::SaveGameCodec::ToText(record));
  if (!again || !(again.Value().record == record) || !again.Value().repairs.empty()) {
    __builtin_trap();
  }
  return 0;
}
