#pragma once
// The currency as the dialogs quote it: "<#RRGGBBAA>" + prefix + the currency name in lower case
// + "s</color>", in the game controller's currency colour (white and no name without one).
// "20 " gives "<#F0C04AFF>20 coins</color>".

#include <string>
#include <string_view>

namespace hs {

std::string CurrencyInColour(std::string_view prefix);

}  // namespace hs
