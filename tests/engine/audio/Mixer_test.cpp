/*
 * Sends synthetic stereo tones through a Mixer and measures the 16-bit samples that come out. Tone
 * builds the samples, Play hands them over under an id, and Mix pulls the result in blocks as a
 * device would. Output trails input by the mixer's lookahead, so tests that compare samples or
 * change a setting allow for that delay. The last two tests turn from sound to threads: who frees
 * a finished sound's samples, and how the game holds the audio thread to a frame limit.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "MixedSamples.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// A stereo tone of `seconds`, its peak `level` of full scale.
std::shared_ptr<std::vector<std::int16_t>> Tone(double hz, double level, double seconds) {
  auto samples = std::make_shared<std::vector<std::int16_t>>();
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  for (std::size_t i = 0; i < frames; ++i) {
    // Scaling by 32767 keeps a level of 1.0 within 16 bits at both ends. The value is pushed
    // twice, for left and right, so the vector holds two samples per frame.
    const auto v = static_cast<std::int16_t>(std::lround(level * 32767 * std::sin(2 * kPi * hz * double(i) / kRate)));
    samples->push_back(v);
    samples->push_back(v);
  }
  return samples;
}

// The tone is passed twice: the shared pointer keeps the vector alive while the mixer reads
// through the raw one. The length goes in as frames, hence half the sample count.
void Play(Mixer& mixer, int id, const std::shared_ptr<std::vector<std::int16_t>>& tone, float volume = 1,
          bool loop = false) {
  mixer.play(id, tone, tone->data(), tone->size() / 2, loop, volume);
}

// The last block may be short: 2500 frames in blocks of 1024 are asked for as 1024, 1024 and 452.
// With zero frames the mixer is not called at all.
std::vector<std::int16_t> Mix(Mixer& mixer, std::size_t frames, std::size_t block = 1024) {
  std::vector<std::int16_t> out(frames * 2);
  for (std::size_t at = 0; at < frames; at += block) mixer.mix(out.data() + at * 2, std::min(block, frames - at));
  return out;
}

// Sounds that overlap at full scale, some starting while others play: what a merge, a new creature's fanfare,
// coins and the music do at once.
struct Overlap {
  const char* name;
  std::vector<double> tones_hz;
  double level;       // each tone's peak, of full scale
  double stagger;     // seconds between their starts
  std::size_t block;  // frames the device asks for at a time
};

class MixerOverlap : public testing::TestWithParam<Overlap> {};

TEST_P(MixerOverlap, StaysBelowFullScaleWithNoFlatTopsAndStaysLoud) {
  const Overlap& c = GetParam();
  Mixer mixer(2, kRate);
  std::vector<std::int16_t> out;
  for (std::size_t i = 0; i < c.tones_hz.size(); ++i) {
    Play(mixer, int(i) + 1, Tone(c.tones_hz[i], c.level, 1.0));
    // Mixing between starts is what staggers the tones: 0.07 s lets about 3087 frames out before
    // the next one joins. A stagger of 0 mixes nothing, so the tones start together in the tail.
    const auto mixed = Mix(mixer, static_cast<std::size_t>(c.stagger * kRate), c.block);
    out.insert(out.end(), mixed.begin(), mixed.end());
  }
  const auto tail = Mix(mixer, kRate, c.block);
  out.insert(out.end(), tail.begin(), tail.end());
  const audio_check::Samples s = audio_check::Measure(out);
  EXPECT_LE(s.peak, std::lround(Mixer::kCeiling * 32767) + 1);
  // A tone's own top does not count as flat: even at 220 Hz a cycle spans about 200 samples, and a
  // full-scale sine falls some 16 steps within one sample of its peak, so four equal samples there
  // mean a cut.
  EXPECT_EQ(s.flat_runs, 0) << "the longest flat run at the top was " << s.longest_flat_top;
  EXPECT_GE(s.peak, std::lround(0.8 * Mixer::kCeiling * 32767)) << "made quieter together, not silent";
}

// In each row the tones' peaks add up to more than full scale: 2, 5, 1.5 and 5.4 times, so a plain
// sum could not fit.
INSTANTIATE_TEST_SUITE_P(Sounds, MixerOverlap,
                         testing::Values(Overlap{"TwoAtOnce", {440, 660}, 1.0, 0, 1024},
                                         Overlap{"FiveStaggered", {330, 440, 554, 660, 880}, 1.0, 0.07, 1024},
                                         Overlap{"ThreeHalfScale", {262, 330, 392}, 0.5, 0.02, 512},
                                         Overlap{"SixInSmallBlocks", {220, 277, 330, 415, 494, 587}, 0.9, 0.011, 64}),
                         [](const auto& info) { return info.param.name; });

TEST(Mixer, ASoundBelowTheCeilingComesOutAsItWentInOnlyLater) {
  Mixer mixer(2, kRate);
  auto tone = Tone(440, 0.6, 0.2);
  Play(mixer, 1, tone);
  const auto out = Mix(mixer, std::size_t(0.3 * kRate));
  // Counted in frames, so it is doubled below to index interleaved samples. The extra 0.1 s mixed
  // beyond the tone leaves room for this delay and for the silence checked after it.
  const std::size_t delay = Mixer::kLookahead - 1;
  for (std::size_t i = 0; i < tone->size(); ++i) ASSERT_NEAR(out[i + delay * 2], (*tone)[i], 1) << "sample " << i;
  for (std::size_t i = tone->size() + delay * 2; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << "it ended";
}

TEST(Mixer, TheLimiterLetsGoAfterALoudMoment) {
  Mixer mixer(2, kRate);
  auto quiet = Tone(500, 0.4, 2.0);
  Play(mixer, 1, quiet);
  Play(mixer, 2, Tone(700, 1.0, 0.1));
  // The two tones may reach 1.4 times full scale together for 0.1 s. Mixing 0.5 s leaves the
  // limiter about 0.4 s to recover, while the quiet tone, 2 s long, is still playing.
  Mix(mixer, std::size_t(0.5 * kRate));
  const audio_check::Samples later = audio_check::Measure(Mix(mixer, std::size_t(0.2 * kRate)));
  EXPECT_NEAR(later.peak, 0.4 * 32767, 2) << "the quiet sound is back at its own level";
}

TEST(Mixer, VolumesLoopsAndStopsShapeTheSum) {
  Mixer mixer(2, kRate);
  // 0.05 s at 440 Hz is exactly 22 cycles, so the loop joins without a jump that could disturb the
  // peak.
  auto tone = Tone(440, 0.8, 0.05);
  Play(mixer, 1, tone, 0.5f, true);
  EXPECT_NEAR(audio_check::Measure(Mix(mixer, kRate)).peak, 0.4 * 32767, 2) << "a loop goes on at half volume";
  EXPECT_TRUE(mixer.sounding(1));
  mixer.set_volume(1, 0.25f);
  Mix(mixer, Mixer::kLookahead);  // what was mixed before the change is still on its way out
  EXPECT_NEAR(audio_check::Measure(Mix(mixer, kRate / 2)).peak, 0.2 * 32767, 2);
  mixer.stop(1);
  EXPECT_FALSE(mixer.sounding(1));
  // Sound mixed before the stop is still in the lookahead, so it is drained before silence is
  // measured.
  Mix(mixer, Mixer::kLookahead);
  EXPECT_EQ(audio_check::Measure(Mix(mixer, kRate / 10)).peak, 0);
}

TEST(Mixer, AnEndedSoundsSamplesAreFreedByTheGameNotTheAudioThread) {
  Mixer mixer(2, kRate);
  auto tone = Tone(440, 0.5, 0.01);
  std::weak_ptr<std::vector<std::int16_t>> held = tone;
  Play(mixer, 1, tone);
  // Drops the test's own reference, leaving the mixer's side as the only owner, so the weak
  // pointer shows just when that lets go. The tone is 441 frames long and the 4410 mixed run well
  // past its end.
  tone.reset();
  Mix(mixer, kRate / 10);
  EXPECT_FALSE(mixer.sounding(1));
  EXPECT_FALSE(held.expired()) << "the audio thread only hands them back";
  mixer.release_finished();
  EXPECT_TRUE(held.expired());
}

// The audio thread of a paced mixer writes no further than it is allowed, in its own blocks; the game's thread
// waits until it got there.
TEST(Mixer, APacedMixerWritesWhatIsAllowedAndNoMore) {
  Mixer mixer(2, kRate, true);
  constexpr std::size_t kBlock = 256;
  std::thread audio([&] {
    std::vector<std::int16_t> out(kBlock * 2);
    for (int i = 0; i < 40; ++i) mixer.mix(out.data(), kBlock);
  });
  EXPECT_EQ(mixer.frames_mixed(), 0u);
  // Three blocks make 768 frames and a fourth would reach 1024, over the limit. Asking again with
  // the same limit must return at once instead of waiting for a block that cannot come.
  mixer.pace(1000, kBlock);
  EXPECT_EQ(mixer.frames_mixed(), 768u) << "three blocks fit below 1000 frames";
  mixer.pace(1000, kBlock);
  EXPECT_EQ(mixer.frames_mixed(), 768u);
  // 2560 is exactly ten blocks, so a block that ends right on the limit is allowed.
  mixer.pace(2560, kBlock);
  EXPECT_EQ(mixer.frames_mixed(), 2560u);
  // Has to come before the join: 30 of the 40 blocks are still to be mixed, and the thread would
  // otherwise wait for a pace call that never comes.
  mixer.end_pacing();
  audio.join();
  EXPECT_EQ(mixer.frames_mixed(), 40u * kBlock);
}

}  // namespace
}  // namespace engine
