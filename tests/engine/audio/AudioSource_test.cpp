/*
 * Checks that an AudioSource component and the NullAudioDevice behind it stay in step, using clips
 * made from just a name and a length. The fixture gives the device to AudioSystem, installs that
 * system in a headless app and boots it, so running frames moves playback on. Tests change the
 * component, then read back the component or the device's record under its source id. The last
 * test builds its own app and device, because there the device has to die first.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessApp.h"

namespace engine {
namespace {

// A headless app whose loop drives a null device with hand-made clips.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    AudioSystem::set_device(&device);
    AudioSystem::install(app.app());
    device.register_clip("pop", 0.5);
    device.register_clip("theme", 2.0);
    app.boot();
  }
  // Runs before the members are destroyed, so AudioSystem drops its pointer while the device still
  // exists.
  ~AudioSourceTest() override { AudioSystem::reset(); }

  // Declared before the app and so destroyed after it: members go in reverse order.
  NullAudioDevice device;
  HeadlessApp app;
};

TEST_F(AudioSourceTest, OneShotEndsWithItsClipOnTheLoopsClockAndLoopsDoNot) {
  auto* shot = GameObject::create("shot")->add_component<AudioSource>();
  shot->set_clip("pop");
  auto* music = GameObject::create("music")->add_component<AudioSource>();
  music->set_clip("theme");
  music->set_loop(true);
  shot->play();
  music->play();
  EXPECT_TRUE(shot->is_playing());

  app.run_frames(24);  // 0.4 s
  EXPECT_TRUE(shot->is_playing());
  EXPECT_NEAR(shot->time(), 0.4, 1e-3);
  // 24 + 7 = 31 frames at 60 a second, one more than the 30 that make up the clip's 0.5 s.
  app.run_frames(7);  // past 0.5 s
  EXPECT_FALSE(shot->is_playing());

  app.run_seconds(3);
  EXPECT_TRUE(music->is_playing());
  // The music has run 31 + 180 frames, about 3.52 s, so its time has wrapped to about 1.52 s.
  EXPECT_LT(music->time(), 2.0);
  music->stop();
  EXPECT_FALSE(music->is_playing());

  // Game time scale does not hold the sound: it runs on real time.
  Time::set_time_scale(0);
  shot->play();
  app.run_frames(31);
  EXPECT_FALSE(shot->is_playing());
}

TEST_F(AudioSourceTest, SettingsMadeBeforeAwakeReachTheDeviceSource) {
  auto* go = GameObject::create("sfx");
  // Inactive before the component is added, so awake waits for set_active(true) and the settings
  // below are made with no device source to receive them.
  go->set_active(false);
  auto* src = go->add_component<AudioSource>();
  src->set_clip("theme");
  src->set_loop(true);
  src->set_volume(1.7f);  // clamped
  src->set_pitch(1.25f);
  src->play_on_awake = true;
  EXPECT_EQ(src->source_id(), AudioSource::kNoSource);
  EXPECT_FALSE(src->is_playing());
  src->play();  // ignored: no source yet

  go->set_active(true);
  AudioSourceId id = src->source_id();
  ASSERT_NE(id, AudioSource::kNoSource);
  EXPECT_EQ(device.clip(id)->name(), "theme");
  EXPECT_TRUE(device.loop(id));
  EXPECT_FLOAT_EQ(device.volume(id), 1.f);
  EXPECT_FLOAT_EQ(device.pitch(id), 1.25f);
  EXPECT_TRUE(src->is_playing()) << "play on awake";

  // Muting silences without stopping; unmuting restores the volume.
  src->set_volume(0.4f);
  src->set_mute(true);
  EXPECT_FLOAT_EQ(device.volume(id), 0.f);
  EXPECT_TRUE(src->is_playing());
  src->set_mute(false);
  EXPECT_FLOAT_EQ(device.volume(id), 0.4f);

  // Disabling stops; enabling plays again from the start.
  app.run_frames(10);
  src->set_enabled(false);
  EXPECT_FALSE(src->is_playing());
  src->set_enabled(true);
  EXPECT_TRUE(src->is_playing());
  // The ten frames run before disabling had moved the time on, so zero here proves a restart and
  // not a resume.
  EXPECT_EQ(src->time(), 0);
}

TEST_F(AudioSourceTest, DestroyFreesTheDeviceSourceAndUnknownClipsPlayNothing) {
  Log::set_echo(false);
  auto* go = GameObject::create("sfx");
  auto* src = go->add_component<AudioSource>();
  src->set_clip("pop");
  src->play();
  // Read before the destroy, as src must not be used after it.
  AudioSourceId id = src->source_id();
  Object::destroy_immediate(go);
  EXPECT_EQ(device.clip(id), nullptr);
  EXPECT_FALSE(device.is_playing(id));

  auto* missing = GameObject::create("missing")->add_component<AudioSource>();
  missing->set_clip("no such sound");
  EXPECT_EQ(missing->clip(), nullptr);
  missing->play();
  EXPECT_FALSE(missing->is_playing());
  Log::set_echo(true);
}

TEST(AudioSourceDevice, ASourceOutlivingItsDeviceLeavesItAlone) {
  HeadlessApp app;
  auto device = std::make_unique<NullAudioDevice>();
  device->register_clip("pop", 1);
  AudioSystem::set_device(device.get());
  auto* src = GameObject::create("sfx")->add_component<AudioSource>();
  src->set_clip("pop");
  src->play();
  AudioSystem::reset();
  device.reset();
  EXPECT_FALSE(src->is_playing());
  // These calls have no expectation of their own: they must simply not reach for the destroyed
  // device.
  src->set_volume(0.5f);
  src->play();
  Object::destroy_immediate(src->game_object());
}

}  // namespace
}  // namespace engine
