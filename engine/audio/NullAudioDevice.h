#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioDeviceBase.h"

namespace engine {

// Headless audio: no sound, but sources play for their clip's length on the time given to
// update(), so music that moves on when a track ends behaves as with a real device.
// WAV lengths come from the file headers; other clips can be registered by hand.
class NullAudioDevice : public AudioDeviceBase {
 public:
  explicit NullAudioDevice(std::string assets_root = {}) : assets_root_(std::move(assets_root)) {}

  std::shared_ptr<const AudioClip> load_clip(std::string_view name) override;

  // A clip answered by load_clip(name) without a file.
  std::shared_ptr<const AudioClip> register_clip(const std::string& name, double length_seconds);

 private:
  std::string assets_root_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
