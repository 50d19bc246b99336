#include "engine/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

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
  EXPECT_GE(device->channel_of(a), 1);  // channel 0 is the music's
  EXPECT_NE(device->channel_of(a), device->channel_of(b));
  device->update(0.2);
  EXPECT_TRUE(device->is_playing(a));
  device->stop(b);
  EXPECT_EQ(device->channel_of(b), -1);
  device->update(0.15);
  EXPECT_FALSE(device->is_playing(a));
  EXPECT_EQ(device->channel_of(a), -1);

  AudioSourceId music = device->music_source();
  device->set_clip(music, clip);
  device->set_loop(music, true);
  device->play(music);
  EXPECT_EQ(device->channel_of(music), 0);
  device->update(1.0);
  EXPECT_TRUE(device->is_playing(music));
}

}  // namespace
}  // namespace engine
