#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The limiter comes back to full gain over this long after a loud moment.
constexpr float kReleaseSeconds = 0.08f;
}  // namespace

Mixer::Mixer(int channels, int rate, bool paced)
    : channels_(std::max(1, channels)),
      release_per_frame_(1.f / (kReleaseSeconds * static_cast<float>(std::max(1, rate)))),
      delay_(kLookahead * static_cast<std::size_t>(channels_), 0.f),
      needed_(kLookahead, 1.f),
      gains_(kLookahead, 1.f),
      pacing_(paced) {}

void Mixer::play(int id, std::shared_ptr<const void> owner, const std::int16_t* samples, std::size_t frames, bool loop,
                 float volume) {
  std::lock_guard lock(mutex_);
  auto& voice = voices_[id];
  if (voice.owner) finished_.push_back(std::move(voice.owner));
  voice = Voice{std::move(owner), samples, samples ? frames : 0, 0, loop, volume};
}

void Mixer::stop(int id) {
  std::lock_guard lock(mutex_);
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  finished_.push_back(std::move(it->second.owner));
  voices_.erase(it);
}

void Mixer::set_volume(int id, float volume) {
  std::lock_guard lock(mutex_);
  if (auto it = voices_.find(id); it != voices_.end()) it->second.volume = volume;
}

bool Mixer::sounding(int id) const {
  std::lock_guard lock(mutex_);
  return voices_.count(id) > 0;
}

void Mixer::release_finished() {
  std::vector<std::shared_ptr<const void>> gone;
  {
    std::lock_guard lock(mutex_);
    gone.swap(finished_);
  }
  // Freed here, outside the lock the audio thread waits on.
}

std::uint64_t Mixer::frames_mixed() const {
  std::lock_guard lock(mutex_);
  return mixed_;
}

void Mixer::mix(std::int16_t* out, std::size_t frames) {
  std::unique_lock lock(mutex_);
  paced_.wait(lock, [&] { return !pacing_ || mixed_ + frames <= allowed_; });
  const auto channels = static_cast<std::size_t>(channels_);
  sum_.assign(frames * channels, 0.f);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const float gain = v.volume / 32768.f;
    for (std::size_t f = 0; f < frames && v.position < v.frames; ++f) {
      const std::int16_t* in = v.samples + v.position * channels;
      float* to = &sum_[f * channels];
      for (std::size_t c = 0; c < channels; ++c) to[c] += gain * static_cast<float>(in[c]);
      if (++v.position == v.frames && v.loop) v.position = 0;
    }
    if (v.position >= v.frames) {
      finished_.push_back(std::move(v.owner));
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  for (std::size_t f = 0; f < frames; ++f) {
    float* frame = &sum_[f * channels];
    limit(frame);
    for (std::size_t c = 0; c < channels; ++c)
      out[f * channels + c] = static_cast<std::int16_t>(std::lround(std::clamp(frame[c], -1.f, 1.f) * 32767.f));
  }
  mixed_ += frames;
  lock.unlock();
  paced_.notify_all();
}

// Each frame needs a gain that keeps it under the ceiling. The gain applied to a frame is the mean, over the
// look-ahead, of gains that are each no higher than the lowest need in their window, and every window of that mean
// holds the frame: so no frame comes out above the ceiling, and the gain moves smoothly over the look-ahead
// instead of jumping at the loud frame. Replaces `frame` with the frame kLookahead - 1 frames older.
void Mixer::limit(float* frame) {
  const auto channels = static_cast<std::size_t>(channels_);
  float peak = 0;
  for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(frame[c]));
  needed_[cursor_] = peak > kCeiling ? kCeiling / peak : 1.f;
  std::copy(frame, frame + channels, &delay_[cursor_ * channels]);
  const float lowest = *std::min_element(needed_.begin(), needed_.end());
  gain_ = std::min(lowest, gain_ + release_per_frame_);
  gains_[cursor_] = gain_;
  float smooth = 0;
  for (float g : gains_) smooth += g;
  smooth /= static_cast<float>(kLookahead);
  cursor_ = (cursor_ + 1) % kLookahead;
  const float* oldest = &delay_[cursor_ * channels];
  for (std::size_t c = 0; c < channels; ++c) frame[c] = oldest[c] * smooth;
}

void Mixer::pace(std::uint64_t frames, std::size_t block) {
  std::unique_lock lock(mutex_);
  pacing_ = true;
  allowed_ = frames;
  paced_.notify_all();
  paced_.wait(lock, [&] { return !pacing_ || mixed_ + block > allowed_; });
}

void Mixer::end_pacing() {
  {
    std::lock_guard lock(mutex_);
    pacing_ = false;
  }
  paced_.notify_all();
}

}  // namespace engine
