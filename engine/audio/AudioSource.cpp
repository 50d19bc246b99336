/*
 * Holds a sound's settings in the component and mirrors them to a source on the audio device.
 * Setters store the value first and pass it on only if device() still finds that source, so awake
 * can later send everything that was set before it. Playing and timing are left to the device:
 * without a source, play does nothing and is not remembered.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

// device_ and source_ keep their defaults, so releasing the copy cannot destroy the original's
// source.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      play_on_awake(other.play_on_awake),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { release(); }

IAudioDevice* AudioSource::device() const {
  // A backend that went away (tests swap devices) must not be touched.
  if (source_ == kNoSource || device_ != &AudioSystem::device()) return nullptr;
  return device_;
}

void AudioSource::set_clip(std::string_view name) { set_clip(AudioSystem::device().load_clip(name)); }

void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
  clip_ = std::move(clip);
  if (auto* d = device()) d->set_clip(source_, clip_);
}

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  if (auto* d = device()) d->set_loop(source_, loop_);
}

void AudioSource::set_volume(float volume) {
  volume_ = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
  push_volume();
}

void AudioSource::set_pitch(float pitch) {
  pitch_ = pitch;
  if (auto* d = device()) d->set_pitch(source_, pitch_);
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  push_volume();
}

void AudioSource::push_volume() {
  // Muting sends 0 but leaves volume_ alone, so unmuting restores it: 0.6 goes out as 0 and then
  // as 0.6 again.
  if (auto* d = device()) d->set_volume(source_, mute_ ? 0.f : volume_);
}

void AudioSource::play() {
  if (auto* d = device()) d->play(source_);
}

void AudioSource::stop() {
  if (auto* d = device()) d->stop(source_);
}

bool AudioSource::is_playing() const {
  auto* d = device();
  return d && d->is_playing(source_);
}

double AudioSource::time() const {
  auto* d = device();
  return d ? d->playback_time(source_) : 0;
}

void AudioSource::awake() {
  // A second awake would otherwise leave the first source on the device with no owner.
  if (source_ != kNoSource) return;
  device_ = &AudioSystem::device();
  source_ = device_->create_source();
  device_->set_clip(source_, clip_);
  device_->set_loop(source_, loop_);
  device_->set_pitch(source_, pitch_);
  // Must follow the two assignments above, because push_volume goes through device(), which needs
  // both.
  push_volume();
}

void AudioSource::on_enable() {
  if (play_on_awake) play();
}

// The device resets the position on stop, so enabling again does not resume the sound.
void AudioSource::on_disable() { stop(); }

void AudioSource::on_destroy() { release(); }

void AudioSource::release() {
  if (auto* d = device()) d->destroy_source(source_);
  // Clearing the id makes a second release harmless, as when the destructor follows on_destroy.
  source_ = kNoSource;
  device_ = nullptr;
}

}  // namespace engine
