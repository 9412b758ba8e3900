/*
 * Builds UI pieces as child objects of a given parent, each with a RectTransform and an image or
 * text component. Panel, Icon and Label are the base pieces. TextButton puts a Button on a Panel's
 * object and hangs an Icon and a Label below it, and IconButton is a TextButton without a caption
 * whose icon is then centred.
 */
#include "scenes/screen_widgets.hpp"

#include <utility>

#include "host/core/scene_object.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "util/color_extension.hpp"

namespace hs::screen_widgets {

SpriteId Sprite(const char* name) {
  return SpriteLibrary::Shared().Find(name);
}

Color Hex(const char* hex) {
  return ColorExtension::HexToColor(hex);
}

RectLayout Stretch() {
  return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}};
}

// The position runs between matching points: anchor {0, 0.5} with position {7, 0} puts the rect's
// left middle 7 units right of the parent's left middle.
RectLayout At(Vector2 anchor, Vector2 position, Vector2 size) {
  return {.anchorMin = anchor,
          .anchorMax = anchor,
          .pivot = anchor,
          .anchoredPosition = position,
          .sizeDelta = size};
}

Image& Panel(SceneObject& parent, std::string name, const char* sprite, const RectLayout& layout) {
  Image& image =
      RectTransform::Create(parent, std::move(name), layout).Object().AddComponent<Image>();
  image.SetSprite(Sprite(sprite));
  image.SetType(Image::Type::Sliced);
  image.SetRaycastTarget(false);  // panels never swallow the taps meant for the field
  return image;
}

Image& Icon(SceneObject& parent, std::string name, const char* sprite, const RectLayout& layout) {
  Image& image =
      RectTransform::Create(parent, std::move(name), layout).Object().AddComponent<Image>();
  image.SetSprite(Sprite(sprite));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

Text& Label(SceneObject& parent, std::string name, std::string_view text, float size,
            TextAlignment alignment, const RectLayout& layout, const char* hex) {
  Text& label =
      RectTransform::Create(parent, std::move(name), layout).Object().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetAlignment(alignment);
  label.SetWordWrapping(false);
  label.SetColor(Hex(hex));
  return label;
}

Button& TextButton(SceneObject& parent, std::string name, const char* sprite,
                   std::string_view caption, const char* icon, const RectLayout& layout) {
  Image& face = Panel(parent, std::move(name), sprite, layout);
  // Panel turned raycasts off; without this the button's face would not receive taps.
  face.SetRaycastTarget(true);
  SceneObject& object = face.Object();
  Button& button = object.AddComponent<Button>();
  // With an icon, the caption's area loses 16 units of width and moves right by half of that, 8,
  // so the room is given up on the icon's side. Without one, both values are 0.
  const float iconRoom = icon != nullptr ? 16.0f : 0.0f;
  if (icon != nullptr) {
    Icon(object, "Icon", icon, At({0.0f, 0.5f}, {7.0f, 0.0f}, {14.0f, 14.0f}));
  }
  if (!caption.empty()) {
    Label(object, "Text", caption, 13.0f, TextAlignment::MiddleCenter,
          {.anchorMin = {0, 0},
           .anchorMax = {1, 1},
           .anchoredPosition = {iconRoom / 2.0f, 1.0f},
           .sizeDelta = {-iconRoom, 0}});
  }
  return button;
}

Button& IconButton(SceneObject& parent, std::string name, const char* sprite, const char* icon,
                   const RectLayout& layout, float iconSize) {
  Button& button = TextButton(parent, std::move(name), sprite, "", icon, layout);
  // A null icon creates no "Icon" child, so there is nothing to lay out again. Otherwise the
  // 14-unit layout at the left edge is replaced by a centred square of iconSize.
  if (SceneObject* image = button.Object().FindChild("Icon")) {
    image->Rect()->Configure(At({0.5f, 0.5f}, {0, 1}, {iconSize, iconSize}));
  }
  return button;
}

SceneObject& ScreenObject(SceneObject& canvas, std::string name, SceneObject*& content) {
  SceneObject& screen = RectTransform::Create(canvas, std::move(name), Stretch()).Object();
  // Written through the reference, so the caller gets the screen as the result and its content
  // here.
  content = &RectTransform::Create(screen, "Content", Stretch()).Object();
  return screen;
}

}  // namespace hs::screen_widgets
