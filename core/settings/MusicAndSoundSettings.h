#pragma once

#include "engine/core/ProcessState.h"

// The music and sound volumes (0..1), kept in the encrypted store and cached after the first read.
class MusicAndSoundSettings {
 public:
  static float MusicVolume();
  static void SetMusicVolume(float value);
  static float SoundVolume();
  static void SetSoundVolume(float value);

  // Forgets the cache, so the next read goes to the store again (a new run in tests).
  static void Reset();

 private:
  // Below 0: not read yet.
  static inline float musicVolume = -1;
  static inline float soundVolume = -1;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("MusicAndSoundSettings", &MusicAndSoundSettings::Reset);
};
