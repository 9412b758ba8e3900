/*
 * Converts missions to and from their text names, which count from 1 while the values count from
 * 0.
 */
#include "progression/mission_type.hpp"

#include <charconv>

namespace hs {

namespace {

// "<prefix><1..count>" -> 0-based index, or -1.
int IndexAfterPrefix(std::string_view name, std::string_view prefix, int count) {
  if (!name.starts_with(prefix)) return -1;
  const std::string_view digits = name.substr(prefix.size());
  // A leading zero is refused so that each mission has one spelling: "Mission7" gives 6,
  // "Mission07" gives -1.
  if (digits.empty() || digits.front() == '0') return -1;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The digits must be used up, so "Mission7x" fails, as does a number too large for int.
  if (error != std::errc{} || end != digits.data() + digits.size()) return -1;
  return number >= 1 && number <= count ? number - 1 : -1;
}

}  // namespace

std::string MissionTypeName(MissionType type) {
  return "Mission" + std::to_string(ToIndex(type) + 1);
}

std::optional<MissionType> MissionTypeFromName(std::string_view name) {
  // The -1 of a failed parse lies outside the index range and so becomes null.
  return MissionTypeFromIndex(IndexAfterPrefix(name, "Mission", kMissionCount));
}

}  // namespace hs
