/*
 * Keeps the state of each sound source in a map and decides from elapsed time when a clip is over.
 * Setters only change that state, while play, stop and update also call the start_sound and
 * stop_sound hooks, through which a subclass makes the real sound. update must be called
 * regularly, or a clip that does not loop never ends.
 */
#include "engine/audio/AudioDeviceBase.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The music source exists from the start under id 0, and destroy_source refuses to remove it.
AudioDeviceBase::AudioDeviceBase() { sources_[kMusicSource] = Source{}; }

AudioSourceId AudioDeviceBase::create_source() {
  // Ids count up and are not reused, so an old id cannot reach a newer source.
  AudioSourceId id = next_id_++;
  sources_[id] = Source{};
  return id;
}

void AudioDeviceBase::destroy_source(AudioSourceId id) {
  if (id == kMusicSource || !find(id)) return;
  stop(id);
  sources_.erase(id);
}

AudioDeviceBase::Source* AudioDeviceBase::find(AudioSourceId id) {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

const AudioDeviceBase::Source* AudioDeviceBase::find(AudioSourceId id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

void AudioDeviceBase::set_clip(AudioSourceId id, std::shared_ptr<const AudioClip> clip) {
  if (auto* s = find(id)) {
    // Changing the clip stops the old one, as a source plays one clip at a time.
    if (s->playing && s->clip != clip) stop(id);
    s->clip = std::move(clip);
  }
}

std::shared_ptr<const AudioClip> AudioDeviceBase::clip(AudioSourceId id) const {
  auto* s = find(id);
  return s ? s->clip : nullptr;
}

void AudioDeviceBase::set_loop(AudioSourceId id, bool loop) {
  if (auto* s = find(id)) s->loop = loop;
}

bool AudioDeviceBase::loop(AudioSourceId id) const {
  auto* s = find(id);
  return s && s->loop;
}

void AudioDeviceBase::set_volume(AudioSourceId id, float volume) {
  if (auto* s = find(id)) {
    // NaN is tested first because std::clamp would let it through.
    s->volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
    // A silent source needs no call: start_sound receives the stored volume when it next plays.
    if (s->playing) volume_changed(id, s->volume);
  }
}

float AudioDeviceBase::volume(AudioSourceId id) const {
  auto* s = find(id);
  return s ? s->volume : 0.f;
}

void AudioDeviceBase::set_pitch(AudioSourceId id, float pitch) {
  if (auto* s = find(id)) s->pitch = pitch;
}

float AudioDeviceBase::pitch(AudioSourceId id) const {
  auto* s = find(id);
  return s ? s->pitch : 1.f;
}

void AudioDeviceBase::play(AudioSourceId id) {
  auto* s = find(id);
  if (!s) return;
  // The old sound is ended before the restart, so a source never has two at once.
  if (s->playing) stop_sound(id);
  s->playing = false;
  s->elapsed = 0;
  if (!s->clip) return;
  s->playing = true;
  start_sound(id, *s);
}

void AudioDeviceBase::stop(AudioSourceId id) {
  auto* s = find(id);
  if (!s || !s->playing) return;
  s->playing = false;
  s->elapsed = 0;
  stop_sound(id);
}

bool AudioDeviceBase::is_playing(AudioSourceId id) const {
  auto* s = find(id);
  if (!s || !s->playing || !s->clip) return false;
  // A loop plays until stopped; a clip of length 0 that does not loop is over at once.
  return s->loop || s->elapsed < s->clip->length();
}

double AudioDeviceBase::playback_time(AudioSourceId id) const {
  auto* s = find(id);
  if (!s || !is_playing(id)) return 0;
  double length = s->clip->length();
  // elapsed keeps growing for loops, so 5 s into a 2 s clip gives 1 s. The length test avoids fmod
  // by zero, which gives NaN.
  if (s->loop && length > 0) return std::fmod(s->elapsed, length);
  return s->elapsed;
}

void AudioDeviceBase::update(double delta_seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(delta_seconds > 0)) return;
  for (auto& [id, s] : sources_) {
    if (!s.playing) continue;
    s.elapsed += delta_seconds;
    if (!s.loop && s.clip && s.elapsed >= s.clip->length()) {
      s.playing = false;
      s.elapsed = 0;
      // An override of stop_sound must not create or destroy sources here, as that could
      // invalidate the loop's iterator.
      stop_sound(id);
    }
  }
}

}  // namespace engine
