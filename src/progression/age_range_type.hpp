#pragma once
// The player's age range as the age gate stores it in the save record (as its integer value).
// UIPrivacyController::AgeRangeType names the same type.

#include <cstdint>

namespace hs {

enum class AgeRangeType : std::int32_t {
  None = 0,
  YoungerThanThirteen = 1,
  ThirteenToSeventeen = 2,
  EighteenAndOlder = 3,
};

}  // namespace hs
