// The designer files are read at every start; a broken or hostile one must come back as an
// error message, never a crash, and an accepted catalogue must keep the promises the game's
// lookups rely on.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progression/asset_catalogue.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto missions = hs::AssetCatalogue::ParseMissions(text)) {
    const hs::MissionAsset& m = missions.Value();
    for (int i = 0; i <= hs::ToIndex(m.LastMissionType); ++i) {
      if (!m.Has(static_cast<hs::MissionType>(i))) __builtin_trap();
    }
    for (hs::MissionType type : m.ScoreMissionTypeGroupList) {
      if (!m.Has(type)) __builtin_trap();
    }
  }
  if (const auto shop = hs::AssetCatalogue::ParseShopItems(text)) {
    for (int i = 0; i < hs::kShopItemCount; ++i) {
      const hs::ShopItemData* item = shop.Value().FindByIndex(i);
      if (item == nullptr || item->Price < 0) __builtin_trap();
    }
  }
  if (const auto audio = hs::AssetCatalogue::ParseAudio(text)) {
    for (const auto& [type, effect] : audio.Value().SoundEffectDictionary) {
      if (!(effect.PitchRange.Min <= effect.PitchRange.Max)) __builtin_trap();
    }
  }
  return 0;
}
