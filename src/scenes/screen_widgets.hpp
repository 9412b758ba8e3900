#pragma once
// The pieces every screen of the in-game canvas is built from, in the HUD's pixel-art look:
// nine-slice panels and text buttons from assets/sprites (panel, panel_dark, button_*), white
// icons, DejaVu labels. Layouts are in canvas units of the 480 x 320 reference.

#include <string>
#include <string_view>

#include "host/core/rect_transform.hpp"
#include "host/services/sprite.hpp"
#include "host/ui/text.hpp"
#include "util/color.hpp"

namespace hs {

class Button;
class Image;
class SceneObject;

namespace screen_widgets {

inline constexpr const char* kTextHex = "#FFFFFFFF";
inline constexpr const char* kGoldHex = "#F0C04AFF";
inline constexpr const char* kShadeHex = "#0D0A1499";  // the shared background: night blue, 60 %

SpriteId Sprite(const char* name);
Color Hex(const char* hex);

// Fills the parent.
RectLayout Stretch();
// Anchored at one point of the parent, with the pivot there too.
RectLayout At(Vector2 anchor, Vector2 position, Vector2 size);

// A nine-slice panel that never swallows taps.
Image& Panel(SceneObject& parent, std::string name, const char* sprite, const RectLayout& layout);
// A preserved-aspect icon that never swallows taps.
Image& Icon(SceneObject& parent, std::string name, const char* sprite, const RectLayout& layout);
Text& Label(SceneObject& parent, std::string name, std::string_view text, float size,
            TextAlignment alignment, const RectLayout& layout, const char* hex = kTextHex);
// A nine-slice text button with an optional icon left of its caption ("Icon", "Text" children).
Button& TextButton(SceneObject& parent, std::string name, const char* sprite,
                   std::string_view caption, const char* icon, const RectLayout& layout);
// A square button showing only its icon, centred.
Button& IconButton(SceneObject& parent, std::string name, const char* sprite, const char* icon,
                   const RectLayout& layout, float iconSize = 14.0f);
// A screen object filling the canvas, with its content ("Content") as its first child.
SceneObject& ScreenObject(SceneObject& canvas, std::string name, SceneObject*& content);

}  // namespace screen_widgets
}  // namespace hs
