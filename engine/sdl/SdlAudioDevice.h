#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDeviceBase.h"

namespace engine {

// Sound through SDL2_mixer: one mixer channel per playing source, channel 0 kept for music.
// Clips (WAV/OGG) are decoded whole into memory. Pitch is stored but not applied: the mixer
// has no cheap per-channel resampling. Whether a source plays is judged from the clip's
// length against update() time, as the dummy driver's channels end at its own pace.
class SdlAudioDevice : public AudioDeviceBase {
 public:
  // Null when the audio device cannot be opened (logged); callers fall back to NullAudioDevice.
  static std::unique_ptr<SdlAudioDevice> create(std::string assets_root);
  ~SdlAudioDevice() override;

  std::shared_ptr<const AudioClip> load_clip(std::string_view name) override;

  // Channel a source sounds on, -1 when silent (for tests).
  int channel_of(AudioSourceId id) const;

 protected:
  void start_sound(AudioSourceId id, const Source& source) override;
  void stop_sound(AudioSourceId id) override;
  void volume_changed(AudioSourceId id, float volume) override;

 private:
  explicit SdlAudioDevice(std::string assets_root);

  std::string assets_root_;
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> clips_;
  std::unordered_map<AudioSourceId, int> channels_;
};

}  // namespace engine
