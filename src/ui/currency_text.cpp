/*
 * Builds the rich-text currency phrase from the game controller's name and colour, falling back to
 * white and an empty name.
 */
#include "ui/currency_text.hpp"

#include <cctype>

#include "progression/game_controller.hpp"
#include "util/color_extension.hpp"

namespace hs {

std::string CurrencyInColour(std::string_view prefix) {
  const GameController* game = GameController::Instance;
  std::string name = game != nullptr ? game->CurrencyName() : std::string();
  // The cast matters: tolower is undefined for negative char values other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const Color color = game != nullptr ? game->CurrencyColor() : Color::White();
  std::string text = "<#" + ColorExtension::ColorToHex(color) + ">";
  text.append(prefix);
  text.append(name);
  text.append("s</color>");
  return text;
}

}  // namespace hs
