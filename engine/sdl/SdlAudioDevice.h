#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDeviceBase.h"
#include "engine/audio/Mixer.h"

namespace engine {

// Sound through SDL's audio device, summed by our own Mixer so sounds that overlap never clip. WAV clips are
// decoded whole into memory at the device's rate and channels. Pitch is stored but not applied: the mixer does no
// resampling. Whether a source plays is judged from the clip's length against update() time, as the dummy
// driver's output drains at its own pace.
class SdlAudioDevice : public AudioDeviceBase {
 public:
  // Null when the audio device cannot be opened (logged); callers fall back to NullAudioDevice. A paced device
  // writes its output only as far as pace_output_to() allows, for runs driven frame by frame.
  static std::unique_ptr<SdlAudioDevice> create(std::string assets_root, bool paced = false);
  ~SdlAudioDevice() override;

  std::shared_ptr<const AudioClip> load_clip(std::string_view name) override;
  void update(double delta_seconds) override;

  // Whether the source's clip is in the mix (for tests).
  bool sounding(AudioSourceId id) const { return mixer_->sounding(id); }
  int rate() const { return rate_; }
  // A paced device: returns once the output has been written up to `seconds` of its stream (to the last whole
  // block below), and holds it there until the next call.
  void pace_output_to(double seconds);

 protected:
  void start_sound(AudioSourceId id, const Source& source) override;
  void stop_sound(AudioSourceId id) override;
  void volume_changed(AudioSourceId id, float volume) override;

 private:
  explicit SdlAudioDevice(std::string assets_root);
  static void fill(void* self, std::uint8_t* stream, int bytes);

  std::string assets_root_;
  std::uint32_t device_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  int block_ = 0;  // frames the device asks for at a time
  std::unique_ptr<Mixer> mixer_;
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> clips_;
};

}  // namespace engine
