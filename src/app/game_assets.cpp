/*
 * Loads sprites and sound recipes from their folders, logging each problem instead of stopping, so
 * a run with faulty art can still start.
 */
#include "app/game_assets.hpp"

#include <string>
#include <utility>

#include "host/audio/audio.hpp"
#include "host/services/log_stream.hpp"
#include "host/render/pixel_art.hpp"
#include "host/audio/sound_synth.hpp"
#include "host/services/sprite.hpp"

namespace hs {

void LoadArt(const AssetPaths& assets, Audio& audio) {
  PixelArtFolder art = PixelArt::LoadFolder(assets.Sprites(), SpriteLibrary::Shared());
  for (const std::string& e : art.errors) LogStream::LogError("Sprites: " + e);
  // A load can report no errors and still find nothing, so an empty result gets its own message.
  if (art.spriteCount == 0) LogStream::LogError("No sprites found in " + assets.Sprites());
  SynthRecipes sounds = SoundSynth::ReadFolder(assets.Audio());
  for (const std::string& e : sounds.errors) LogStream::LogError("Sounds: " + e);
  audio.AddSounds(std::move(sounds.recipes));
}

}  // namespace hs
