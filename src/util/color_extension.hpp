/*
 * Turns integer colour components into float channels at compile time and keeps a palette of
 * constants built the same way. RGBToColor and the constants share detail::Rgb, which does the
 * division by 255, so they cannot disagree about scale. HexToColor, ColorToHex and All() are
 * ordinary run-time functions, whereas the rest can be used in constant expressions. Nothing here
 * holds mutable state, and no call has to come before another. The constants, the table behind
 * All() and its size of 140 must change together when a colour is added or removed.
 */
#pragma once
// Colour helpers: colours from 0-255 components, hexadecimal colour texts both ways, and the 140
// named colours of the web colour keywords (alpha 1, each component the keyword's 8-bit value
// divided by 255).

#include <array>
#include <string>
#include <string_view>

#include "util/color.hpp"

namespace hs {

namespace detail {
// Has to stand outside ColorExtension, because the constants in that class call it in their own
// initialisers: a constexpr member function of the class could not be evaluated there, since
// member function bodies count as defined only once the class is complete. Components are not
// range-checked, so 510 gives 2.0 and -255 gives -1.0.
constexpr Color Rgb(int red, int green, int blue) {
  // The casts come before the division so that it is done in float; dividing the integers would
  // turn every component from 0 to 254 into 0. A component of 128 gives about 0.502 and 255 gives
  // exactly 1. The fourth value makes the colour opaque.
  return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
          static_cast<float>(blue) / 255.0f, 1.0f};
}
}  // namespace detail

// One row of the table returned by All(). It ties a constant's name, as text, to its value, so
// that the palette can be listed or searched at run time, which static members alone do not offer.
struct NamedColor {
  // A view, not a copy: the characters must live at least as long as the entry. String literals
  // meet this because they last for the whole program.
  std::string_view name;
  // Held by value, so an entry does not depend on the constant it was made from.
  Color color;
};

// Serves purely as a named scope. The constants are static constexpr and therefore implicitly
// inline, so many .cpp files can include this header without duplicate definitions. Color must be
// a complete type here, since its values are built inside the class; a forward declaration would
// not do.
class ColorExtension {
 public:
  // Rules out objects of this class, which would carry no data; callers write ColorExtension::Red
  // and the like.
  ColorExtension() = delete;

  // (red / 255, green / 255, blue / 255, alpha); no clamping, so components outside 0-255 give
  // channels outside 0-1.
  static constexpr Color RGBToColor(int red, int green, int blue, float alpha = 1.0f) {
    // Rgb first yields an opaque colour, then WithAlpha puts in the caller's alpha. Unlike the
    // other three arguments, alpha is already on the 0-1 scale and is not divided: RGBToColor(255,
    // 0, 0, 0.5f) gives (1, 0, 0, 0.5).
    return detail::Rgb(red, green, blue).WithAlpha(alpha);
  }
  // "#RGB", "#RGBA", "#RRGGBB" (alpha 1) or "#RRGGBBAA", digits in either case; a "#" is put in
  // front when the text has none anywhere. Any other text gives fully transparent black.
  static Color HexToColor(std::string_view hex);
  // Takes the colour by value, so the one passed in stays as it was. A constant can thus be the
  // base of a translucent shade: WithAlpha(Black, 0.5f) gives (0, 0, 0, 0.5).
  static constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
  // Eight upper-case hexadecimal digits RRGGBBAA without "#": each channel times 255, rounded to
  // the nearest integer with halves to the even neighbour, clamped to 0-255 (NaN counts as 0).
  static std::string ColorToHex(Color color);

  // Here 240, 248 and 255 become about 0.941, 0.973 and 1. The order of these declarations
  // matters, because All() promises its entries in the same order.
  static constexpr Color AliceBlue{detail::Rgb(240, 248, 255)};
  static constexpr Color AntiqueWhite{detail::Rgb(250, 235, 215)};
  // Same value as Cyan, so a search by value cannot tell the two names apart.
  static constexpr Color Aqua{detail::Rgb(0, 255, 255)};
  static constexpr Color Aquamarine{detail::Rgb(127, 255, 212)};
  static constexpr Color Azure{detail::Rgb(240, 255, 255)};
  static constexpr Color Beige{detail::Rgb(245, 245, 220)};
  static constexpr Color Bisque{detail::Rgb(255, 228, 196)};
  static constexpr Color Black{detail::Rgb(0, 0, 0)};
  static constexpr Color BlanchedAlmond{detail::Rgb(255, 235, 205)};
  static constexpr Color Blue{detail::Rgb(0, 0, 255)};
  static constexpr Color BlueViolet{detail::Rgb(138, 43, 226)};
  static constexpr Color Brown{detail::Rgb(165, 42, 42)};
  static constexpr Color Burlywood{detail::Rgb(222, 184, 135)};
  static constexpr Color CadetBlue{detail::Rgb(95, 158, 160)};
  static constexpr Color Chartreuse{detail::Rgb(127, 255, 0)};
  static constexpr Color Chocolate{detail::Rgb(210, 105, 30)};
  static constexpr Color Coral{detail::Rgb(255, 127, 80)};
  static constexpr Color CornflowerBlue{detail::Rgb(100, 149, 237)};
  static constexpr Color Cornsilk{detail::Rgb(255, 248, 220)};
  static constexpr Color Crimson{detail::Rgb(220, 20, 60)};
  static constexpr Color Cyan{detail::Rgb(0, 255, 255)};
  static constexpr Color DarkBlue{detail::Rgb(0, 0, 139)};
  static constexpr Color DarkCyan{detail::Rgb(0, 139, 139)};
  static constexpr Color DarkGoldenrod{detail::Rgb(184, 134, 11)};
  // Lighter than Gray despite the name: 169 against 128 in each channel.
  static constexpr Color DarkGray{detail::Rgb(169, 169, 169)};
  static constexpr Color DarkGreen{detail::Rgb(0, 100, 0)};
  static constexpr Color DarkKhaki{detail::Rgb(189, 183, 107)};
  static constexpr Color DarkMagenta{detail::Rgb(139, 0, 139)};
  static constexpr Color DarkOliveGreen{detail::Rgb(85, 107, 47)};
  static constexpr Color DarkOrange{detail::Rgb(255, 140, 0)};
  static constexpr Color DarkOrchid{detail::Rgb(153, 50, 204)};
  static constexpr Color DarkRed{detail::Rgb(139, 0, 0)};
  static constexpr Color DarkSalmon{detail::Rgb(233, 150, 122)};
  static constexpr Color DarkSeaGreen{detail::Rgb(143, 188, 143)};
  static constexpr Color DarkSlateBlue{detail::Rgb(72, 61, 139)};
  static constexpr Color DarkSlateGray{detail::Rgb(47, 79, 79)};
  static constexpr Color DarkTurquoise{detail::Rgb(0, 206, 209)};
  static constexpr Color DarkViolet{detail::Rgb(148, 0, 211)};
  static constexpr Color DeepPink{detail::Rgb(255, 20, 147)};
  static constexpr Color DeepSkyBlue{detail::Rgb(0, 191, 255)};
  static constexpr Color DimGray{detail::Rgb(105, 105, 105)};
  static constexpr Color DodgerBlue{detail::Rgb(30, 144, 255)};
  static constexpr Color FireBrick{detail::Rgb(178, 34, 34)};
  static constexpr Color FloralWhite{detail::Rgb(255, 250, 240)};
  static constexpr Color ForestGreen{detail::Rgb(34, 139, 34)};
  // Same value as Magenta, with the same ambiguity as Aqua and Cyan.
  static constexpr Color Fuchsia{detail::Rgb(255, 0, 255)};
  static constexpr Color Gainsboro{detail::Rgb(220, 220, 220)};
  static constexpr Color GhostWhite{detail::Rgb(248, 248, 255)};
  static constexpr Color Gold{detail::Rgb(255, 215, 0)};
  static constexpr Color Goldenrod{detail::Rgb(218, 165, 32)};
  static constexpr Color Gray{detail::Rgb(128, 128, 128)};
  // Green at 128 of 255; the full 255 is Lime.
  static constexpr Color Green{detail::Rgb(0, 128, 0)};
  static constexpr Color GreenYellow{detail::Rgb(173, 255, 47)};
  static constexpr Color Honeydew{detail::Rgb(240, 255, 240)};
  static constexpr Color HotPink{detail::Rgb(255, 105, 180)};
  static constexpr Color IndianRed{detail::Rgb(205, 92, 92)};
  static constexpr Color Indigo{detail::Rgb(75, 0, 130)};
  static constexpr Color Ivory{detail::Rgb(255, 255, 240)};
  static constexpr Color Khaki{detail::Rgb(240, 230, 140)};
  static constexpr Color Lavender{detail::Rgb(230, 230, 250)};
  static constexpr Color Lavenderblush{detail::Rgb(255, 240, 245)};
  static constexpr Color LawnGreen{detail::Rgb(124, 252, 0)};
  static constexpr Color LemonChiffon{detail::Rgb(255, 250, 205)};
  static constexpr Color LightBlue{detail::Rgb(173, 216, 230)};
  static constexpr Color LightCoral{detail::Rgb(240, 128, 128)};
  static constexpr Color LightCyan{detail::Rgb(224, 255, 255)};
  static constexpr Color LightGoldenodYellow{detail::Rgb(250, 250, 210)};
  static constexpr Color LightGray{detail::Rgb(211, 211, 211)};
  static constexpr Color LightGreen{detail::Rgb(144, 238, 144)};
  static constexpr Color LightPink{detail::Rgb(255, 182, 193)};
  static constexpr Color LightSalmon{detail::Rgb(255, 160, 122)};
  static constexpr Color LightSeaGreen{detail::Rgb(32, 178, 170)};
  static constexpr Color LightSkyBlue{detail::Rgb(135, 206, 250)};
  static constexpr Color LightSlateGray{detail::Rgb(119, 136, 153)};
  static constexpr Color LightSteelBlue{detail::Rgb(176, 196, 222)};
  static constexpr Color LightYellow{detail::Rgb(255, 255, 224)};
  static constexpr Color Lime{detail::Rgb(0, 255, 0)};
  static constexpr Color LimeGreen{detail::Rgb(50, 205, 50)};
  static constexpr Color Linen{detail::Rgb(250, 240, 230)};
  static constexpr Color Magenta{detail::Rgb(255, 0, 255)};
  static constexpr Color Maroon{detail::Rgb(128, 0, 0)};
  static constexpr Color MediumAquamarine{detail::Rgb(102, 205, 170)};
  static constexpr Color MediumBlue{detail::Rgb(0, 0, 205)};
  static constexpr Color MediumOrchid{detail::Rgb(186, 85, 211)};
  static constexpr Color MediumPurple{detail::Rgb(147, 112, 219)};
  static constexpr Color MediumSeaGreen{detail::Rgb(60, 179, 113)};
  static constexpr Color MediumSlateBlue{detail::Rgb(123, 104, 238)};
  static constexpr Color MediumSpringGreen{detail::Rgb(0, 250, 154)};
  static constexpr Color MediumTurquoise{detail::Rgb(72, 209, 204)};
  static constexpr Color MediumVioletRed{detail::Rgb(199, 21, 133)};
  static constexpr Color MidnightBlue{detail::Rgb(25, 25, 112)};
  static constexpr Color Mintcream{detail::Rgb(245, 255, 250)};
  static constexpr Color MistyRose{detail::Rgb(255, 228, 225)};
  static constexpr Color Moccasin{detail::Rgb(255, 228, 181)};
  static constexpr Color NavajoWhite{detail::Rgb(255, 222, 173)};
  static constexpr Color Navy{detail::Rgb(0, 0, 128)};
  static constexpr Color OldLace{detail::Rgb(253, 245, 230)};
  static constexpr Color Olive{detail::Rgb(128, 128, 0)};
  static constexpr Color Olivedrab{detail::Rgb(107, 142, 35)};
  static constexpr Color Orange{detail::Rgb(255, 165, 0)};
  static constexpr Color Orangered{detail::Rgb(255, 69, 0)};
  static constexpr Color Orchid{detail::Rgb(218, 112, 214)};
  static constexpr Color PaleGoldenrod{detail::Rgb(238, 232, 170)};
  static constexpr Color PaleGreen{detail::Rgb(152, 251, 152)};
  static constexpr Color PaleTurquoise{detail::Rgb(175, 238, 238)};
  static constexpr Color PaleVioletred{detail::Rgb(219, 112, 147)};
  static constexpr Color PapayaWhip{detail::Rgb(255, 239, 213)};
  static constexpr Color PeachPuff{detail::Rgb(255, 218, 185)};
  static constexpr Color Peru{detail::Rgb(205, 133, 63)};
  static constexpr Color Pink{detail::Rgb(255, 192, 203)};
  static constexpr Color Plum{detail::Rgb(221, 160, 221)};
  static constexpr Color PowderBlue{detail::Rgb(176, 224, 230)};
  static constexpr Color Purple{detail::Rgb(128, 0, 128)};
  static constexpr Color Red{detail::Rgb(255, 0, 0)};
  static constexpr Color RosyBrown{detail::Rgb(188, 143, 143)};
  static constexpr Color RoyalBlue{detail::Rgb(65, 105, 225)};
  static constexpr Color SaddleBrown{detail::Rgb(139, 69, 19)};
  static constexpr Color Salmon{detail::Rgb(250, 128, 114)};
  static constexpr Color SandyBrown{detail::Rgb(244, 164, 96)};
  static constexpr Color SeaGreen{detail::Rgb(46, 139, 87)};
  static constexpr Color Seashell{detail::Rgb(255, 245, 238)};
  static constexpr Color Sienna{detail::Rgb(160, 82, 45)};
  static constexpr Color Silver{detail::Rgb(192, 192, 192)};
  static constexpr Color SkyBlue{detail::Rgb(135, 206, 235)};
  static constexpr Color SlateBlue{detail::Rgb(106, 90, 205)};
  static constexpr Color SlateGray{detail::Rgb(112, 128, 144)};
  static constexpr Color Snow{detail::Rgb(255, 250, 250)};
  static constexpr Color SpringGreen{detail::Rgb(0, 255, 127)};
  static constexpr Color SteelBlue{detail::Rgb(70, 130, 180)};
  static constexpr Color Tan{detail::Rgb(210, 180, 140)};
  static constexpr Color Teal{detail::Rgb(0, 128, 128)};
  static constexpr Color Thistle{detail::Rgb(216, 191, 216)};
  static constexpr Color Tomato{detail::Rgb(255, 99, 71)};
  static constexpr Color Turquoise{detail::Rgb(64, 224, 208)};
  static constexpr Color Violet{detail::Rgb(238, 130, 238)};
  static constexpr Color Wheat{detail::Rgb(245, 222, 179)};
  static constexpr Color White{detail::Rgb(255, 255, 255)};
  static constexpr Color WhiteSmoke{detail::Rgb(245, 245, 245)};
  static constexpr Color Yellow{detail::Rgb(255, 255, 0)};
  static constexpr Color YellowGreen{detail::Rgb(154, 205, 50)};

  // Every named colour above with its name, in declaration order.
  static const std::array<NamedColor, 140>& All();
};

}  // namespace hs
