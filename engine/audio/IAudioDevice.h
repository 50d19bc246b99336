#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

using AudioSourceId = int;

// Sound output with plain sources (clip, loop, volume, pitch) and one music source.
// Unknown source ids are ignored and answer defaults.
class IAudioDevice {
 public:
  virtual ~IAudioDevice() = default;

  // By name under the assets folder, trying the name as given, then ".wav" and ".ogg".
  // A missing or unreadable clip answers null and is logged.
  virtual std::shared_ptr<const AudioClip> load_clip(std::string_view name) = 0;

  virtual AudioSourceId create_source() = 0;
  virtual void destroy_source(AudioSourceId id) = 0;
  virtual AudioSourceId music_source() = 0;

  virtual void set_clip(AudioSourceId id, std::shared_ptr<const AudioClip> clip) = 0;
  virtual std::shared_ptr<const AudioClip> clip(AudioSourceId id) const = 0;
  virtual void set_loop(AudioSourceId id, bool loop) = 0;
  virtual bool loop(AudioSourceId id) const = 0;
  // Clamped to 0..1.
  virtual void set_volume(AudioSourceId id, float volume) = 0;
  virtual float volume(AudioSourceId id) const = 0;
  // Stored for callers that read it back; playback speed does not change.
  virtual void set_pitch(AudioSourceId id, float pitch) = 0;
  virtual float pitch(AudioSourceId id) const = 0;

  // Restarts the clip from its beginning; without a clip nothing plays.
  virtual void play(AudioSourceId id) = 0;
  virtual void stop(AudioSourceId id) = 0;
  // False once a non-looping clip has run its length on the device's clock.
  virtual bool is_playing(AudioSourceId id) const = 0;
  // Seconds into the clip (wrapping for loops).
  virtual double playback_time(AudioSourceId id) const = 0;

  // Advances the device's clock by real seconds: the loop calls this each frame.
  virtual void update(double delta_seconds) = 0;
};

}  // namespace engine
