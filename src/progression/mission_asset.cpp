/*
 * Looks up catalogue entries by mission and answers an absent one with null, where operator[]
 * would insert an empty entry.
 */
#include "progression/mission_asset.hpp"

namespace hs {

MissionData* MissionAsset::Find(MissionType type) {
  const auto it = MissionDictionary.find(type);
  return it == MissionDictionary.end() ? nullptr : &it->second;
}

const MissionData* MissionAsset::Find(MissionType type) const {
  const auto it = MissionDictionary.find(type);
  return it == MissionDictionary.end() ? nullptr : &it->second;
}

}  // namespace hs
