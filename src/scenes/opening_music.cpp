#include "scenes/opening_music.hpp"

#include "audio/audio_controller.hpp"

namespace hs {

void OpeningMusic::Start() {
  // TODO(wire): the age gate (UIPrivacyController) mutes the audio when it is created and does
  // this in its set-up (after UIOptions::UpdateGameUI) once it exists; this object goes then.
  AudioController* audio = AudioController::Instance;
  if (audio == nullptr) return;
  audio->SetAudioToNormalValue();
  audio->StopAllBackgroundMusic();
  audio->PlayBackgroundMusic(audio->FirstBackgroundMusicToPlay());
}

}  // namespace hs
