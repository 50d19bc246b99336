#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/json/Record.h"

// One named sound of the sounds list. `Audio` names the clip for the audio device; `Clip` is filled when the
// list is indexed.
struct SoundItem {
  std::string Name;
  std::string Audio;
  bool IsLoop = false;
  std::shared_ptr<const engine::AudioClip> Clip;  // not saved
};
ENGINE_RECORD(SoundItem, Name, Audio, IsLoop)
