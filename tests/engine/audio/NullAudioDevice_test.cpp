/*
 * Drives NullAudioDevice directly, with no app or component, and moves its clock by hand through
 * update. The first tests give a source a clip, play it and read its state back. The later ones
 * look up sound files under a temporary assets folder and read lengths from WAV headers, with the
 * bytes coming from make_wav.
 */
#include "engine/audio/NullAudioDevice.h"

#include <gtest/gtest.h>

#include "WavTestFile.h"
#include "engine/audio/AudioAssetPath.h"
#include "engine/audio/WavInfo.h"
#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing_support::make_wav;
using testing_support::write_file;

TEST(NullAudioDevice, OneShotStopsPlayingAtItsLength) {
  NullAudioDevice device;
  auto clip = device.register_clip("tap", 0.25);
  AudioSourceId s = device.create_source();
  device.set_clip(s, clip);
  EXPECT_FALSE(device.is_playing(s));
  device.play(s);
  EXPECT_TRUE(device.is_playing(s));
  device.update(0.1);
  device.update(0.1);
  EXPECT_TRUE(device.is_playing(s));
  EXPECT_NEAR(device.playback_time(s), 0.2, 1e-9);
  device.update(0.05);  // exactly at the end
  EXPECT_FALSE(device.is_playing(s));
  // The steps add up to 0.25 s, the clip's full length. Reaching the end counts as ended, and the
  // time reads 0 and not 0.25.
  EXPECT_EQ(device.playback_time(s), 0);
  // Playing again restarts from the beginning.
  device.play(s);
  // Had the time carried on from the old end, this step would run past it; 0.2 s from zero is
  // still inside the clip.
  device.update(0.2);
  EXPECT_TRUE(device.is_playing(s));
}

TEST(NullAudioDevice, LoopsPlayUntilStoppedAndWrapTheirTime) {
  NullAudioDevice device;
  AudioSourceId music = device.music_source();
  device.set_clip(music, device.register_clip("theme", 2.0));
  device.set_loop(music, true);
  device.play(music);
  for (int i = 0; i < 250; ++i) device.update(0.02);  // five seconds in fixed steps
  EXPECT_TRUE(device.is_playing(music));
  // 250 steps of 0.02 s make 5 s, which is two loops of 2 s and 1 s into the third. The tolerance
  // takes up the rounding of the repeated additions.
  EXPECT_NEAR(device.playback_time(music), 1.0, 1e-6);
  device.stop(music);
  EXPECT_FALSE(device.is_playing(music));
}

TEST(NullAudioDevice, ChangingTheClipStopsTheOldOne) {
  NullAudioDevice device;
  AudioSourceId s = device.create_source();
  device.set_clip(s, device.register_clip("a", 1));
  device.play(s);
  device.set_clip(s, device.register_clip("b", 1));
  EXPECT_FALSE(device.is_playing(s));
  // A source without a clip never plays.
  device.set_clip(s, nullptr);
  device.play(s);
  EXPECT_FALSE(device.is_playing(s));
}

TEST(NullAudioDevice, SettingsAreKeptAndVolumeClamped) {
  NullAudioDevice device;
  AudioSourceId s = device.create_source();
  struct Case {
    float in, out;
  };
  // NaN needs its own case: comparisons with it are false, so a plain clamp could pass it through,
  // and it has to come out as 0.
  for (auto c : {Case{0.5f, 0.5f}, {-1, 0}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}}) {
    device.set_volume(s, c.in);
    EXPECT_FLOAT_EQ(device.volume(s), c.out);
  }
  device.set_pitch(s, 1.5f);
  EXPECT_FLOAT_EQ(device.pitch(s), 1.5f);
  // Unknown or destroyed sources are ignored.
  device.destroy_source(s);
  device.play(s);
  EXPECT_FALSE(device.is_playing(s));
  // A source that is gone reads as the default pitch of 1, not the 1.5 set before.
  EXPECT_FLOAT_EQ(device.pitch(s), 1);
  // The music source cannot be destroyed.
  device.destroy_source(device.music_source());
  device.set_volume(device.music_source(), 0.25f);
  EXPECT_FLOAT_EQ(device.volume(device.music_source()), 0.25f);
}

TEST(NullAudioDevice, LoadsWavLengthsFromTheAssetsFolder) {
  TempFolder dir("glimmora-audio");
  write_file(dir.path() / "sounds" / "merge.wav", make_wav(0.5));
  NullAudioDevice device(dir.path().string());
  Log::set_echo(false);
  auto clip = device.load_clip("sounds/merge");
  EXPECT_EQ(device.load_clip("sounds/none"), nullptr);
  Log::set_echo(true);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), 0.5, 1e-4);
  // The clip keeps the name it was asked for, extension included.
  EXPECT_EQ(device.load_clip("sounds/merge.wav")->name(), "sounds/merge.wav");
  EXPECT_EQ(device.load_clip("sounds/merge"), clip);  // loaded once
}

TEST(AudioAssetPath, StaysInsideTheAssetsFolder) {
  TempFolder dir("glimmora-audio-path");
  write_file(dir.path() / "inside" / "a.wav", make_wav(0.1));
  write_file(dir.path() / "b.ogg", {1, 2, 3});
  std::string root = (dir.path() / "inside").string();
  EXPECT_TRUE(find_audio_asset(root, "a"));
  EXPECT_TRUE(find_audio_asset(dir.path().string(), "b"));
  // "../b" points at the real b.ogg one level above the root, so it is refused for where it lies
  // and not because it is absent. "x/../../b" climbs to the same file from the middle of the path.
  for (const char* bad : {"../b", "", "/etc/passwd", "x/../../b"}) EXPECT_FALSE(find_audio_asset(root, bad)) << bad;
}

TEST(WavInfo, ReadsPcmHeaders) {
  auto wav = make_wav(1.0, 44100, 2);
  auto info = WavInfo::parse(wav);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sample_rate, 44100);
  EXPECT_NEAR(info->length_seconds(), 1.0, 1e-9);
  // A truncated file counts only the samples it holds.
  wav.resize(44 + 44100 * 2);
  EXPECT_NEAR(WavInfo::parse(wav)->length_seconds(), 0.5, 1e-9);
  // Not WAV, or the data before the format.
  EXPECT_FALSE(WavInfo::parse(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}));
  std::vector<std::uint8_t> bad = make_wav(0.1);
  // Byte 12 starts the "fmt " tag, so with it spoiled the data chunk arrives with no format known.
  bad[12] = 'x';
  EXPECT_FALSE(WavInfo::parse(bad));
}

}  // namespace
}  // namespace engine
