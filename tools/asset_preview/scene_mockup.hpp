#pragma once
// A still of the harbour as the game camera sees it (960x640, centre (0, 0.8), half-height 5
// units), put together from the sprite library, for judging the art in place. Sprites that are
// missing are skipped.

#include "host/services/sprite.hpp"
#include "image_writer.hpp"

namespace hs_tools {

Image SceneMockup(const hs::SpriteLibrary& library);

}  // namespace hs_tools
