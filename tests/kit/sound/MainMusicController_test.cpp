/*
 * Builds music players and a tap source on a null audio device and reads from their audio sources
 * what would be heard. The fixture puts its own device into the audio system, registers short
 * clips on it and hands lists of them to players made by Make. What plays is always read through
 * MainMusicController::Current(), so a test sees which player is in charge, not merely the one it
 * made last. Tests that need the shipped sounds swap in a local device and put the fixture's back
 * before they end.
 */
#include "kit/sound/MainMusicController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "kit/sound/TapSound.h"
#include "kit/sound/TapSourceSingleton.h"

namespace {

class MainMusicControllerTest : public gametest::GameTest {
 protected:
  MainMusicControllerTest() {
    engine::AudioSystem::set_device(&device);
    engine::AudioSystem::install(app.app());
    // The clips last 2 s, so running 2.1 s passes the end of exactly one of them.
    for (const char* name : {"t0", "t1", "t2", "t3"}) tracks.push_back(device.register_clip(name, 2));
  }
  // The system is reset before the members are destroyed, so it never points at a dead device.
  ~MainMusicControllerTest() override { engine::AudioSystem::reset(); }

  MainMusicController* Make(std::vector<std::shared_ptr<const engine::AudioClip>> list) {
    engine::GameObject* object = engine::GameObject::create("Music");
    // The object stays inactive until the track list is assigned, so the controller already has
    // its musics when it is activated.
    object->set_active(false);
    object->add_component<engine::AudioSource>();
    auto* music = object->add_component<MainMusicController>();
    music->musics = std::move(list);
    object->set_active(true);
    return music;
  }
  // Gives "-" for a source that is stopped or has no clip. A current player must exist, since the
  // pointer is not checked.
  static std::string Playing() {
    const engine::AudioSource* source = MainMusicController::Current()->Source();
    return source->is_playing() && source->clip() ? source->clip()->name() : "-";
  }

  engine::NullAudioDevice device;
  std::vector<std::shared_ptr<const engine::AudioClip>> tracks;
};

TEST_F(MainMusicControllerTest, StartedOnTheThirdTrackTheListPlaysOnInOrderAndWraps) {
  MainMusicController* music = Make({tracks[0], tracks[1], tracks[2]});
  music->PlayMusic(2);
  std::vector<std::string> heard{Playing()};
  // Index 2 is the last track, so the next step wraps to 0, then 1, then 2. The extra 0.1 s a step
  // adds up to 0.3 s, which still falls well inside a 2 s clip.
  for (int i = 0; i < 3; ++i) {
    app.run_seconds(2.1);
    heard.push_back(Playing());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"t2", "t0", "t1", "t2"}));
}

TEST_F(MainMusicControllerTest, ALaterPlayerWithTheSameTracksChangesNothingOneWithAnotherListTakesOver) {
  MainMusicController* music = Make({tracks[0], tracks[1], tracks[2]});
  music->PlayMusic(1);
  // Half a second into the track, a restart would show as a time below 0.4.
  app.run_seconds(0.5);
  Make({tracks[2], tracks[0], tracks[1]});
  app.step();
  EXPECT_EQ(MainMusicController::Current(), music);
  EXPECT_EQ(music->musics.size(), 3u);
  EXPECT_EQ(Playing(), "t1") << "the same tracks in another order change nothing";
  EXPECT_GT(music->Source()->time(), 0.4);

  Make({tracks[0], tracks[1], tracks[2], tracks[3]});
  app.step();
  EXPECT_EQ(MainMusicController::Current(), music) << "the one player stays";
  EXPECT_EQ(music->musics.size(), 4u) << "and takes the new list";
  EXPECT_LT(music->Source()->time(), 0.1) << "starting a track of it from its start";
}

TEST_F(MainMusicControllerTest, InitMakesThePlayerFromTheShippedTrackList) {
  engine::NullAudioDevice shipped(engine::Resources::root().string());
  engine::AudioSystem::set_device(&shipped);
  MainMusicController::Init();
  ASSERT_TRUE(MainMusicController::IsInited());
  EXPECT_EQ(MainMusicController::Current()->musics.size(), 2u);
  EXPECT_NE(Playing(), "-");
  EXPECT_EQ(log.with("Init MainMusicController").size(), 1u);
  // The local device dies with this scope, before the fixture's destructor runs, so the system
  // must let go of it here.
  engine::AudioSystem::set_device(&device);
}

}  // namespace

namespace {

TEST_F(MainMusicControllerTest, AButtonWithATapSoundPlaysTheTapAtTheSoundVolume) {
  engine::NullAudioDevice shipped(engine::Resources::root().string());
  engine::AudioSystem::set_device(&shipped);
  TapSourceSingleton::PlayTap();  // no tap source yet: nothing happens
  TapSourceSingleton::Init();
  // A second Init must leave the first source in place; the lookup by name at the end checks that.
  TapSourceSingleton::Init();
  // Set after Init, so the tap has to follow the current setting and not the volume at the time
  // the source was made.
  MusicAndSoundSettings::SetSoundVolume(0.5f);
  engine::GameObject* object = engine::GameObject::create("Button");
  auto* button = object->add_component<engine::Button>();
  object->add_component<TapSound>();
  engine::AudioSource* tap = TapSourceSingleton::Current()->Source();
  ASSERT_NE(tap, nullptr);
  EXPECT_FALSE(tap->is_playing());
  button->on_click.invoke();
  EXPECT_TRUE(tap->is_playing());
  EXPECT_FLOAT_EQ(tap->volume(), 0.5f);
  EXPECT_EQ(engine::GameObject::find("TapSource"), TapSourceSingleton::Current()->game_object()) << "one tap source";
  engine::AudioSystem::set_device(&device);
}

}  // namespace
