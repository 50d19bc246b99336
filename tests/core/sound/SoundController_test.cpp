/*
 * Plays sounds by name through SoundController and checks which clip lands on which source, on a
 * null device whose time moves only when a test advances it. A loaded SoundsList turns a name into
 * a clip and a loop flag. Flat sounds share five sources and may cut one another off, while
 * positional ones borrow one of five slots, which sits under the caller's object until its time is
 * up.
 */
#include "core/sound/SoundController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/sound/Sound3DItem.h"
#include "core/sound/SoundsList.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Sounds on a null device whose clips the test names, with the sounds list given by hand.
class SoundControllerTest : public gametest::GameTest {
 protected:
  SoundControllerTest() {
    engine::AudioSystem::set_device(&device);
    // Ten seconds is longer than any test here runs, so these clips never end by themselves; only
    // "short", at one second, is meant to run out.
    for (const char* name : {"a", "b", "c", "d", "e", "six", "fake"}) device.register_clip(name, 10);
    device.register_clip("short", 1);
    device.register_clip("first", 10);
    device.register_clip("second", 10);
  }
  // The audio system must let go of the device here, since members are destroyed only after the
  // destructor's body has run.
  ~SoundControllerTest() override { engine::AudioSystem::reset(); }

  static void LoadList(std::vector<SoundItem> items) {
    auto list = std::make_shared<SoundsList>();
    list->All = std::move(items);
    // Calls the handler for a finished load directly, so the list is in place at once and nothing
    // has to be read from assets.
    SoundsList::OnFinishLoadingHandler(list);
  }
  static SoundItem Item(std::string name, std::string audio, bool loop = false) {
    return SoundItem{std::move(name), std::move(audio), loop, nullptr};
  }
  static std::vector<std::string> Clips() {
    std::vector<std::string> out;
    // Entry i belongs to source i, and "-" means idle. The clip is tested first because a source
    // that has not played yet may have none.
    for (const auto& source : SoundController::Current().Sources2D())
      out.push_back(source->clip() && source->is_playing() ? source->clip()->name() : "-");
    return out;
  }

  engine::NullAudioDevice device;
};

TEST_F(SoundControllerTest, FiveSourcesPlayAndASixthSoundCutsOneOfThemOff) {
  LoadList({Item("a", "a"), Item("b", "b"), Item("c", "c"), Item("d", "d"), Item("e", "e"), Item("six", "six")});
  ASSERT_EQ(SoundController::Current().Sources2D().size(), 5u);
  for (const char* name : {"a", "b", "c", "d", "e"}) SoundController::Play2D(name);
  // Free sources are taken in order, from the first to the last.
  EXPECT_EQ(Clips(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  SoundController::Play2D("six");
  const auto after = Clips();
  int replaced = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    // No source may have fallen silent: the sixth sound takes over one of them and the other four
    // play on.
    EXPECT_NE(after[i], "-");
    replaced += after[i] == "six";
  }
  EXPECT_EQ(replaced, 1) << "one source, drawn at random, took the new sound";

  // Only source 2 is free now, so the choice is no longer random and the index can be checked.
  SoundController::Current().Sources2D()[2]->stop();
  SoundController::Play2D("a");
  EXPECT_EQ(Clips()[2], "a") << "with one free, that one is used";
}

TEST_F(SoundControllerTest, ASoundPlaysItsLengthAndTakesTheLoopFlagOfItsItem) {
  LoadList({Item("once", "short"), Item("loop", "short", true)});
  SoundController::Play2D("loop");
  engine::AudioSource& first = *SoundController::Current().Sources2D()[0];
  EXPECT_TRUE(first.loop());
  // Frees source 0, so that the next sound lands on the very source whose loop flag is still set.
  first.stop();
  SoundController::Play2D("once");
  EXPECT_FALSE(first.loop()) << "the source that looped before does not loop now";
  device.update(0.5);
  EXPECT_TRUE(first.is_playing());
  // 0.5 and 0.6 make 1.1 seconds, just past the one-second clip.
  device.update(0.6);
  EXPECT_FALSE(first.is_playing()) << "headless, a sound plays for its clip's length";
}

TEST_F(SoundControllerTest, BeforeTheListHasLoadedEveryNamePlaysThePlaceholder) {
  SoundController::Play2D("capsule_open");
  EXPECT_EQ(Clips()[0], "fake");
}

TEST_F(SoundControllerTest, OfTwoItemsOfOneNameTheFirstPlays) {
  LoadList({Item("tap", "first"), Item("tap", "second")});
  SoundController::Play2D("tap");
  EXPECT_EQ(Clips()[0], "first");
}

TEST_F(SoundControllerTest, ANameTheListLacksIsLoggedAndPlaysNothing) {
  LoadList({Item("a", "a")});
  EXPECT_NO_THROW(SoundController::Play2D("no_such_sound"));
  EXPECT_EQ(Clips(), std::vector<std::string>(5, "-"));
  EXPECT_EQ(log.with("no sound named \"no_such_sound\"").size(), 1u);
}

TEST_F(SoundControllerTest, TheVolumeReachesEvery2DSource) {
  SoundController::SetVolume(0.25f);
  for (const auto& source : SoundController::Current().Sources2D()) EXPECT_FLOAT_EQ(source->volume(), 0.25f);
  EXPECT_EQ(SoundController::Current().Sources3D().size(), 5u);
}

TEST_F(SoundControllerTest, APositionalSoundTakesAFreeSlotUnderItsObjectAndComesHomeAfterItsTime) {
  LoadList({Item("a", "a")});
  // Creates the controller before the step, so that the rebuild is over before any slot is taken.
  SoundController::Current();
  app.step();  // the controller builds its sources again before its first frame
  engine::GameObject* creature = engine::GameObject::create("Creature");
  // 0.5 is how long each slot is held, in seconds; the clip itself lasts 10, so it is this time
  // and not the clip's end that frees the slot.
  for (int i = 0; i < 5; ++i) SoundController::Play3D("a", 0.5f, &creature->transform(), {1, 2, 0});
  EXPECT_EQ(creature->transform().child_count(), 5u);
  for (const auto& slot : SoundController::Current().Sources3D()) EXPECT_TRUE(slot->IsPlaying());
  // Unlike a flat sound, a sixth positional one never cuts off another.
  SoundController::Play3D("a", 0.5f, &creature->transform(), {});
  EXPECT_EQ(creature->transform().child_count(), 5u) << "every slot busy: nothing plays";
  app.run_seconds(0.6);
  // After 0.6 seconds the five slots have left the creature, so none would be destroyed along with
  // it.
  EXPECT_EQ(creature->transform().child_count(), 0u);
  for (const auto& slot : SoundController::Current().Sources3D()) EXPECT_FALSE(slot->IsPlaying());
}

}  // namespace
