#pragma once
// The chain of missions. The value indexes the mission catalogue and the save record's
// MissionCounterArray / MissionClaimedCounterArray. MissionController::MissionType names the same
// type.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

enum class MissionType : std::int32_t {
  Mission1 = 0,
  Mission2,
  Mission3,
  Mission4,
  Mission5,
  Mission6,
  Mission7,
  Mission8,
  Mission9,
  Mission10,
  Mission11,
  Mission12,
  Mission13,
  Mission14,
  Mission15,
  Mission16,
  Mission17,
  Mission18,
  Mission19,
  Mission20,
  Mission21,
  Mission22,
  Mission23,
  Mission24,
  Mission25,
  Mission26,
  Mission27,
  Mission28,
  Mission29,
  Mission30,
  Mission31,
  Mission32,
  Mission33,
  Mission34,
  Mission35,
  Mission36,
  Mission37,
  Mission38,
  Mission39,
  Mission40,
  Mission41,
  Mission42,
  Mission43,
  Mission44,
  Mission45,
  Mission46,
  Mission47,
  Mission48,
  Mission49,
  Mission50 = 49,
};

inline constexpr int kMissionCount = 50;

constexpr int ToIndex(MissionType type) {
  return static_cast<int>(type);
}
// Null for an index outside 0..49.
constexpr std::optional<MissionType> MissionTypeFromIndex(long long index) {
  if (index < 0 || index >= kMissionCount) return std::nullopt;
  return static_cast<MissionType>(index);
}
// "Mission1" .. "Mission50".
std::string MissionTypeName(MissionType type);
// Inverse of MissionTypeName; null for any other text.
std::optional<MissionType> MissionTypeFromName(std::string_view name);

}  // namespace hs
