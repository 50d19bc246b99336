#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Sums the playing voices into interleaved 16-bit frames for an audio device's thread. A look-ahead limiter keeps
// the sum under kCeiling: sounds that overlap are made quieter together, for a moment, instead of being cut flat
// at full scale. Voices are started and stopped from the game's thread.
class Mixer {
 public:
  // About -1 dB below full scale.
  static constexpr float kCeiling = 0.89f;
  // The limiter sees this many frames ahead (about 1.5 ms at 44.1 kHz), which delays the output as much.
  static constexpr std::size_t kLookahead = 64;

  // `rate` sets how fast the limiter lets go after a loud moment. A paced mixer writes nothing until pace() allows.
  Mixer(int channels, int rate, bool paced = false);

  // The voice plays `frames` frames of `samples` (interleaved, the mixer's channels), which `owner` keeps alive
  // for as long as the voice sounds. A voice of the same id that still plays is replaced.
  void play(int id, std::shared_ptr<const void> owner, const std::int16_t* samples, std::size_t frames, bool loop,
            float volume);
  void stop(int id);
  void set_volume(int id, float volume);
  bool sounding(int id) const;
  // Drops the owners of voices that ended on the audio thread, so clips are never freed there.
  void release_finished();

  // The audio thread's part: `frames` frames into `out`.
  void mix(std::int16_t* out, std::size_t frames);
  std::uint64_t frames_mixed() const;

  // For runs whose time is driven frame by frame rather than by the clock on the wall: mix() waits until the
  // frames it would write are allowed, and pace() allows the output up to `frames` and returns once the audio
  // thread has mixed every whole block of `block` frames that fits below it. end_pacing() lets it run freely.
  void pace(std::uint64_t frames, std::size_t block);
  void end_pacing();

 private:
  struct Voice {
    std::shared_ptr<const void> owner;
    const std::int16_t* samples = nullptr;
    std::size_t frames = 0;
    std::size_t position = 0;
    bool loop = false;
    float volume = 1;
  };

  void limit(float* frame);

  const int channels_;
  const float release_per_frame_;
  mutable std::mutex mutex_;
  std::condition_variable paced_;
  std::map<int, Voice> voices_;
  std::vector<std::shared_ptr<const void>> finished_;
  std::vector<float> sum_;

  // The limiter: frames waiting to go out, the gain each needs, and the smoothed gains.
  std::vector<float> delay_;
  std::vector<float> needed_;
  std::vector<float> gains_;
  std::size_t cursor_ = 0;
  float gain_ = 1;

  std::uint64_t mixed_ = 0;
  bool pacing_ = false;
  std::uint64_t allowed_ = 0;
};

}  // namespace engine
