/*
 * Answers both volumes from a cache filled on the first read, and writes a new value to the cache
 * and the store together.
 */
#include "core/settings/MusicAndSoundSettings.h"

#include "core/save/SaveController.h"

namespace {
constexpr const char* MusicKey = "MusicVolume";
constexpr const char* SoundKey = "SoundVolume";
}  // namespace

float MusicAndSoundSettings::MusicVolume() {
  // With nothing stored the music plays at 0.3; that fallback is cached but not written back.
  if (musicVolume < 0) musicVolume = SaveController::GetFloat(MusicKey, 0.3f);
  return musicVolume;
}

void MusicAndSoundSettings::SetMusicVolume(float value) {
  // A negative value would count as not read yet, and the next MusicVolume call would go to the
  // store.
  musicVolume = value;
  SaveController::SetFloat(MusicKey, value);
}

float MusicAndSoundSettings::SoundVolume() {
  if (soundVolume < 0) soundVolume = SaveController::GetFloat(SoundKey, 1.f);
  return soundVolume;
}

void MusicAndSoundSettings::SetSoundVolume(float value) {
  soundVolume = value;
  SaveController::SetFloat(SoundKey, value);
}

void MusicAndSoundSettings::Reset() {
  musicVolume = -1;
  soundVolume = -1;
}
