/*
 * Keeps sprite images in a vector whose index is the SpriteId: Add replaces a same-named image in
 * its slot or appends a new one, and nothing is removed, so ids stay stable.
 */
#include "host/services/sprite.hpp"

#include <utility>

namespace hs {

SpriteId SpriteLibrary::Add(SpriteImage image) {
  ++_revision;
  const SpriteId existing = Find(image.name);
  if (existing != kNoSprite) {
    _images[static_cast<std::size_t>(existing)] = std::move(image);
    return existing;
  }
  _images.push_back(std::move(image));
  return static_cast<SpriteId>(_images.size() - 1);
}

SpriteId SpriteLibrary::Find(std::string_view name) const {
  for (std::size_t i = 0; i < _images.size(); ++i) {
    if (_images[i].name == name) return static_cast<SpriteId>(i);
  }
  return kNoSprite;
}

// Null for kNoSprite or an id out of range. Use the pointer only until the next Add, which may
// move the vector's storage.
const SpriteImage* SpriteLibrary::Get(SpriteId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= _images.size()) return nullptr;
  return &_images[static_cast<std::size_t>(id)];
}

SpriteLibrary& SpriteLibrary::Shared() {
  static SpriteLibrary library;
  return library;
}

}  // namespace hs
