#include "engine/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../audio/MixedSamples.h"
#include "../audio/WavTestFile.h"
#include "HeadlessDrivers.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing_support::make_wav;
using testing_support::write_file;

TEST(SdlAudioDevice, DummyDriverPlaysClipsForTheirLength) {
  testing_support::use_headless_drivers();
  TempFolder dir("glimmora-sdl-audio");
  write_file(dir.path() / "tap.wav", make_wav(0.3, 22050, 1));
  auto device = SdlAudioDevice::create(dir.path().string());
  ASSERT_NE(device, nullptr);
  auto clip = device->load_clip("tap");
  ASSERT_NE(clip, nullptr);
  // Decoded at the mixer's rate, the length stays the file's.
  EXPECT_NEAR(clip->length(), 0.3, 0.01);
  Log::set_echo(false);
  EXPECT_EQ(device->load_clip("missing"), nullptr);
  Log::set_echo(true);

  AudioSourceId a = device->create_source();
  AudioSourceId b = device->create_source();
  device->set_clip(a, clip);
  device->set_clip(b, clip);
  device->play(a);
  device->play(b);
  EXPECT_TRUE(device->sounding(a));
  EXPECT_TRUE(device->sounding(b));
  device->update(0.2);
  EXPECT_TRUE(device->is_playing(a));
  device->stop(b);
  EXPECT_FALSE(device->sounding(b));
  device->update(0.15);
  EXPECT_FALSE(device->is_playing(a));
  EXPECT_FALSE(device->sounding(a));

  AudioSourceId music = device->music_source();
  device->set_clip(music, clip);
  device->set_loop(music, true);
  device->play(music);
  EXPECT_TRUE(device->sounding(music));
  device->update(1.0);
  EXPECT_TRUE(device->is_playing(music));
  EXPECT_TRUE(device->sounding(music));
}

// Several clips at full scale, started together and one after another, through SDL's disk driver: what reaches
// the device's output stays below full scale, with no tops cut flat.
TEST(SdlAudioDevice, OverlappingClipsAtFullScaleDoNotClipOnTheDevice) {
  TempFolder dir("glimmora-sdl-audio-disk");
  const std::vector<std::pair<const char*, double>> tones = {{"low", 262}, {"mid", 392}, {"high", 523}};
  for (const auto& [name, hz] : tones)
    write_file(dir.path() / (std::string(name) + ".wav"), make_wav(0.6, 22050, 1, hz, 1.0));
  const auto out = dir.path() / "out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  int rate = 0;
  {
    auto device = SdlAudioDevice::create(dir.path().string(), true);
    ASSERT_NE(device, nullptr);
    rate = device->rate();
    double at = 0;
    for (const auto& [name, hz] : tones) {
      AudioSourceId id = device->create_source();
      device->set_clip(id, device->load_clip(name));
      device->play(id);
      at += 0.05;
      device->pace_output_to(at);
    }
    // Two more of the first, on top of the three.
    for (int i = 0; i < 2; ++i) {
      AudioSourceId id = device->create_source();
      device->set_clip(id, device->load_clip("low"));
      device->play(id);
    }
    device->pace_output_to(1.0);
  }
  testing_support::use_headless_drivers();
  const std::vector<std::int16_t> samples = audio_check::ReadRaw(out);
  // The output ran to the last whole block below one second, in 16-bit stereo.
  EXPECT_GE(samples.size(), static_cast<std::size_t>(rate - 4096) * 2);
  const audio_check::Samples s = audio_check::Measure(samples);
  EXPECT_LT(s.peak, 32767);
  EXPECT_LE(s.peak, std::lround(Mixer::kCeiling * 32767) + 1);
  EXPECT_EQ(s.flat_runs, 0) << "the longest flat run at the top was " << s.longest_flat_top;
  EXPECT_GE(s.peak, std::lround(0.8 * Mixer::kCeiling * 32767)) << "the clips were heard";
}

}  // namespace
}  // namespace engine
