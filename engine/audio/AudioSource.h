#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/IAudioDevice.h"
#include "engine/core/GameObject.h"

namespace engine {

// A sound player on an object, over one source of AudioSystem::device(). Settings made
// before the object wakes are kept and handed to the device source made on awake.
class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource, "Engine.AudioSource")
  ENGINE_CLONEABLE(AudioSource)

 public:
  AudioSource() = default;
  // Copies the settings, not the playing state: the copy gets its own device source.
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // By name through the audio device; an unknown name leaves no clip (and is logged).
  void set_clip(std::string_view name);
  void set_clip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }

  bool loop() const { return loop_; }
  void set_loop(bool loop);
  // 0..1.
  float volume() const { return volume_; }
  void set_volume(float volume);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  // Keeps playing silently, so unmuting picks up where the sound is.
  bool mute() const { return mute_; }
  void set_mute(bool mute);
  // Plays each time the component is enabled.
  bool play_on_awake = false;

  void play();
  void stop();
  // False once a non-looping clip has run its length, and before awake.
  bool is_playing() const;
  double time() const;

  // The device source; kNoSource before awake and after destroy.
  static constexpr AudioSourceId kNoSource = -1;
  AudioSourceId source_id() const { return source_; }

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  // The device the source was made on, while it is still the one in use.
  IAudioDevice* device() const;
  void push_volume();
  void release();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  IAudioDevice* device_ = nullptr;
  AudioSourceId source_ = kNoSource;
};

}  // namespace engine
