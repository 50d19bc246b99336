#pragma once

#include <unordered_map>

#include "engine/audio/IAudioDevice.h"

namespace engine {

// Source bookkeeping shared by devices. Whether a source still plays is judged from the
// clip's length against the time passed to update(), because mixers cannot always tell
// (the dummy driver drains at its own pace). Subclasses start and stop the real sound.
class AudioDeviceBase : public IAudioDevice {
 public:
  AudioSourceId create_source() override;
  void destroy_source(AudioSourceId id) override;
  AudioSourceId music_source() override { return kMusicSource; }

  void set_clip(AudioSourceId id, std::shared_ptr<const AudioClip> clip) override;
  std::shared_ptr<const AudioClip> clip(AudioSourceId id) const override;
  void set_loop(AudioSourceId id, bool loop) override;
  bool loop(AudioSourceId id) const override;
  void set_volume(AudioSourceId id, float volume) override;
  float volume(AudioSourceId id) const override;
  void set_pitch(AudioSourceId id, float pitch) override;
  float pitch(AudioSourceId id) const override;

  void play(AudioSourceId id) override;
  void stop(AudioSourceId id) override;
  bool is_playing(AudioSourceId id) const override;
  double playback_time(AudioSourceId id) const override;
  void update(double delta_seconds) override;

 protected:
  static constexpr AudioSourceId kMusicSource = 0;

  struct Source {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playing = false;
    double elapsed = 0;
  };

  AudioDeviceBase();

  virtual void start_sound(AudioSourceId /*id*/, const Source& /*source*/) {}
  virtual void stop_sound(AudioSourceId /*id*/) {}
  virtual void volume_changed(AudioSourceId /*id*/, float /*volume*/) {}

  Source* find(AudioSourceId id);
  const Source* find(AudioSourceId id) const;

 private:
  std::unordered_map<AudioSourceId, Source> sources_;
  AudioSourceId next_id_ = kMusicSource + 1;
};

}  // namespace engine
