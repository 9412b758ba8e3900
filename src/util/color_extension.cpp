/*
 * Converts colours to and from hexadecimal text and lists the named colours. Parsing brings the
 * text to one leading '#', checks the digit count, then reads each channel from one doubled digit
 * or a pair of digits; input it can't read gives Color::Clear() rather than an error. Formatting
 * goes the other way, rounding each float channel to a byte and writing two digits for it. The
 * text written has eight digits and no '#', a form the parser accepts, since it adds the '#'
 * itself.
 */
#include "util/color_extension.hpp"

#include <cmath>
#include <optional>

namespace hs {
namespace {

// Accepts both letter cases, and returns an empty optional for any other character, which is how a
// stray sign inside the digits is noticed.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Channel `index` of a digit string of 3, 4, 6 or 8 digits; the short forms double each digit.
std::optional<int> Channel(std::string_view digits, std::size_t index) {
  // Lengths 3 and 4 have one digit per channel, 6 and 8 have two. The caller must have checked the
  // length and kept the index within the channel count, because the reads below have no bounds
  // check.
  const bool shortForm = digits.size() <= 4;
  // In "1A2B3C", index 1 reads positions 2 and 3, '2' and 'B', giving 2 * 16 + 11 = 43. In "F80",
  // index 1 reads '8' twice, giving 8 * 16 + 8 = 136.
  const std::optional<int> high = HexDigit(digits[shortForm ? index : index * 2]);
  const std::optional<int> low = HexDigit(digits[shortForm ? index : index * 2 + 1]);
  if (!high || !low) return std::nullopt;
  return *high * 16 + *low;
}

// Maps a channel of 0 to 1 onto 0 to 255, rounding to the nearest whole number and clamping what
// lies outside.
int ToByte(float channel) {
  // NaN would pass both clamps below, as every comparison with it is false, and converting it to
  // int is undefined.
  if (std::isnan(channel)) return 0;
  const double scaled = channel * 255.0f;  // the product in single precision, as the channels are
  double rounded = std::floor(scaled);
  const double fraction = scaled - rounded;
  // An exact half goes to the even neighbour: 127.5 has the odd floor 127 and becomes 128, while
  // 126.5 would stay at 126.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
  // Clamping comes before the cast because a double too large for int can't be converted safely.
  // Infinities end here too: their fraction is NaN, so no rounding step applies, and they give 0
  // or 255.
  if (rounded < 0.0) return 0;
  if (rounded > 255.0) return 255;
  return static_cast<int>(rounded);
}

}  // namespace

// Takes 3, 4, 6 or 8 digits, with or without a leading '#'; the 4 and 8 digit forms carry alpha
// last.
Color ColorExtension::HexToColor(std::string_view hex) {
  // The '#' is added only when the text has none at all, so "12#456" stays as it is and is refused
  // below for its first character. Empty input becomes "#", which keeps front() and substr(1)
  // valid.
  const std::string text =
      hex.find('#') == std::string_view::npos ? "#" + std::string(hex) : std::string(hex);
  // A view into the local text, so it must not outlive this call.
  const std::string_view digits = std::string_view(text).substr(1);
  const bool knownLength =
      digits.size() == 3 || digits.size() == 4 || digits.size() == 6 || digits.size() == 8;
  if (text.front() != '#' || !knownLength) return Color::Clear();
  const std::size_t channels = (digits.size() == 4 || digits.size() == 8) ? 4 : 3;
  // Alpha starts at 255, so forms without an alpha digit come out opaque.
  int values[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < channels; ++i) {
    const std::optional<int> value = Channel(digits, i);
    // One bad digit rejects the whole colour; channels already read are dropped.
    if (!value) return Color::Clear();
    values[i] = *value;
  }
  // Red, green and blue are passed as 0 to 255 integers, but alpha as a fraction: "80" is 128,
  // passed as about 0.502.
  return RGBToColor(values[0], values[1], values[2], static_cast<float>(values[3]) / 255.0f);
}

// Writes red, green, blue and alpha in upper case, with alpha present even when opaque: (1, 0.5,
// 0, 1) gives "FF8000FF".
std::string ColorExtension::ColorToHex(Color color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(8);
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    const int value = ToByte(channel);
    // ToByte keeps the value within 0 to 255, so both halves are valid indexes into the sixteen
    // digits.
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0x0F]);
  }
  return out;
}

// The table is built on the first call and shared by all later ones, so the returned reference
// stays valid after the call.
const std::array<NamedColor, 140>& ColorExtension::All() {
  // Each name is typed by hand beside its constant, and nothing checks that the two agree. The
  // size is part of the return type: adding a colour means raising 140 here, in the signature and
  // in the declaration, as surplus entries don't compile.
  static const std::array<NamedColor, 140> all = {{
      NamedColor{"AliceBlue", AliceBlue},
      NamedColor{"AntiqueWhite", AntiqueWhite},
      NamedColor{"Aqua", Aqua},
      NamedColor{"Aquamarine", Aquamarine},
      NamedColor{"Azure", Azure},
      NamedColor{"Beige", Beige},
      NamedColor{"Bisque", Bisque},
      NamedColor{"Black", Black},
      NamedColor{"BlanchedAlmond", BlanchedAlmond},
      NamedColor{"Blue", Blue},
      NamedColor{"BlueViolet", BlueViolet},
      NamedColor{"Brown", Brown},
      NamedColor{"Burlywood", Burlywood},
      NamedColor{"CadetBlue", CadetBlue},
      NamedColor{"Chartreuse", Chartreuse},
      NamedColor{"Chocolate", Chocolate},
      NamedColor{"Coral", Coral},
      NamedColor{"CornflowerBlue", CornflowerBlue},
      NamedColor{"Cornsilk", Cornsilk},
      NamedColor{"Crimson", Crimson},
      NamedColor{"Cyan", Cyan},
      NamedColor{"DarkBlue", DarkBlue},
      NamedColor{"DarkCyan", DarkCyan},
      NamedColor{"DarkGoldenrod", DarkGoldenrod},
      NamedColor{"DarkGray", DarkGray},
      NamedColor{"DarkGreen", DarkGreen},
      NamedColor{"DarkKhaki", DarkKhaki},
      NamedColor{"DarkMagenta", DarkMagenta},
      NamedColor{"DarkOliveGreen", DarkOliveGreen},
      NamedColor{"DarkOrange", DarkOrange},
      NamedColor{"DarkOrchid", DarkOrchid},
      NamedColor{"DarkRed", DarkRed},
      NamedColor{"DarkSalmon", DarkSalmon},
      NamedColor{"DarkSeaGreen", DarkSeaGreen},
      NamedColor{"DarkSlateBlue", DarkSlateBlue},
      NamedColor{"DarkSlateGray", DarkSlateGray},
      NamedColor{"DarkTurquoise", DarkTurquoise},
      NamedColor{"DarkViolet", DarkViolet},
      NamedColor{"DeepPink", DeepPink},
      NamedColor{"DeepSkyBlue", DeepSkyBlue},
      NamedColor{"DimGray", DimGray},
      NamedColor{"DodgerBlue", DodgerBlue},
      NamedColor{"FireBrick", FireBrick},
      NamedColor{"FloralWhite", FloralWhite},
      NamedColor{"ForestGreen", ForestGreen},
      NamedColor{"Fuchsia", Fuchsia},
      NamedColor{"Gainsboro", Gainsboro},
      NamedColor{"GhostWhite", GhostWhite},
      NamedColor{"Gold", Gold},
      NamedColor{"Goldenrod", Goldenrod},
      NamedColor{"Gray", Gray},
      NamedColor{"Green", Green},
      NamedColor{"GreenYellow", GreenYellow},
      NamedColor{"Honeydew", Honeydew},
      NamedColor{"HotPink", HotPink},
      NamedColor{"IndianRed", IndianRed},
      NamedColor{"Indigo", Indigo},
      NamedColor{"Ivory", Ivory},
      NamedColor{"Khaki", Khaki},
      NamedColor{"Lavender", Lavender},
      NamedColor{"Lavenderblush", Lavenderblush},
      NamedColor{"LawnGreen", LawnGreen},
      NamedColor{"LemonChiffon", LemonChiffon},
      NamedColor{"LightBlue", LightBlue},
      NamedColor{"LightCoral", LightCoral},
      NamedColor{"LightCyan", LightCyan},
      NamedColor{"LightGoldenodYellow", LightGoldenodYellow},
      NamedColor{"LightGray", LightGray},
      NamedColor{"LightGreen", LightGreen},
      NamedColor{"LightPink", LightPink},
      NamedColor{"LightSalmon", LightSalmon},
      NamedColor{"LightSeaGreen", LightSeaGreen},
      NamedColor{"LightSkyBlue", LightSkyBlue},
      NamedColor{"LightSlateGray", LightSlateGray},
      NamedColor{"LightSteelBlue", LightSteelBlue},
      NamedColor{"LightYellow", LightYellow},
      NamedColor{"Lime", Lime},
      NamedColor{"LimeGreen", LimeGreen},
      NamedColor{"Linen", Linen},
      NamedColor{"Magenta", Magenta},
      NamedColor{"Maroon", Maroon},
      NamedColor{"MediumAquamarine", MediumAquamarine},
      NamedColor{"MediumBlue", MediumBlue},
      NamedColor{"MediumOrchid", MediumOrchid},
      NamedColor{"MediumPurple", MediumPurple},
      NamedColor{"MediumSeaGreen", MediumSeaGreen},
      NamedColor{"MediumSlateBlue", MediumSlateBlue},
      NamedColor{"MediumSpringGreen", MediumSpringGreen},
      NamedColor{"MediumTurquoise", MediumTurquoise},
      NamedColor{"MediumVioletRed", MediumVioletRed},
      NamedColor{"MidnightBlue", MidnightBlue},
      NamedColor{"Mintcream", Mintcream},
      NamedColor{"MistyRose", MistyRose},
      NamedColor{"Moccasin", Moccasin},
      NamedColor{"NavajoWhite", NavajoWhite},
      NamedColor{"Navy", Navy},
      NamedColor{"OldLace", OldLace},
      NamedColor{"Olive", Olive},
      NamedColor{"Olivedrab", Olivedrab},
      NamedColor{"Orange", Orange},
      NamedColor{"Orangered", Orangered},
      NamedColor{"Orchid", Orchid},
      NamedColor{"PaleGoldenrod", PaleGoldenrod},
      NamedColor{"PaleGreen", PaleGreen},
      NamedColor{"PaleTurquoise", PaleTurquoise},
      NamedColor{"PaleVioletred", PaleVioletred},
      NamedColor{"PapayaWhip", PapayaWhip},
      NamedColor{"PeachPuff", PeachPuff},
      NamedColor{"Peru", Peru},
      NamedColor{"Pink", Pink},
      NamedColor{"Plum", Plum},
      NamedColor{"PowderBlue", PowderBlue},
      NamedColor{"Purple", Purple},
      NamedColor{"Red", Red},
      NamedColor{"RosyBrown", RosyBrown},
      NamedColor{"RoyalBlue", RoyalBlue},
      NamedColor{"SaddleBrown", SaddleBrown},
      NamedColor{"Salmon", Salmon},
      NamedColor{"SandyBrown", SandyBrown},
      NamedColor{"SeaGreen", SeaGreen},
      NamedColor{"Seashell", Seashell},
      NamedColor{"Sienna", Sienna},
      NamedColor{"Silver", Silver},
      NamedColor{"SkyBlue", SkyBlue},
      NamedColor{"SlateBlue", SlateBlue},
      NamedColor{"SlateGray", SlateGray},
      NamedColor{"Snow", Snow},
      NamedColor{"SpringGreen", SpringGreen},
      NamedColor{"SteelBlue", SteelBlue},
      NamedColor{"Tan", Tan},
      NamedColor{"Teal", Teal},
      NamedColor{"Thistle", Thistle},
      NamedColor{"Tomato", Tomato},
      NamedColor{"Turquoise", Turquoise},
      NamedColor{"Violet", Violet},
      NamedColor{"Wheat", Wheat},
      NamedColor{"White", White},
      NamedColor{"WhiteSmoke", WhiteSmoke},
      NamedColor{"Yellow", Yellow},
      NamedColor{"YellowGreen", YellowGreen},
  }};
  return all;
}

}  // namespace hs
