// Creature pictures outside the board: one load request per race for all the widgets that miss it, a fade-in when
// it arrives, and one release when the last widget that asked goes, also when bundles of other races arrive in
// between or a widget goes before its bundle came.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/resources/CreaturesResourcesManager.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "planets/collection/CreatureFromAssetBundle.h"
#include "support/GameDriver.h"

namespace {

using gametest::GameDriver;

// Each test gets a new game and an empty canvas to hang its widgets on. The destructor lets time
// run again, as one test stops it.
class CreaturePicturesTest : public ::testing::Test {
 protected:
  CreaturePicturesTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    root = engine::RectTransform::create("PictureCanvas");
    root->game_object()->add_component<engine::Canvas>();
  }
  ~CreaturePicturesTest() override {
    engine::Time::set_time_scale(1);
    engine::Log::set_echo(true);
  }

  // The image is handed over before SetActualSprite, which already sets its transparency. The
  // widget belongs to its object, so tests remove it with Destroy.
  CreatureFromAssetBundle* Widget(int id, TypeRace race) {
    auto* rect = engine::RectTransform::create("Picture", root->transform());
    auto* image = rect->game_object()->add_component<engine::ui::Image>();
    auto* widget = rect->game_object()->add_component<CreatureFromAssetBundle>();
    widget->creatureImage = engine::Handle<engine::ui::Image>(image);
    widget->SetActualSprite(id, race);
    return widget;
  }
  // Counts the holds on the race's bundle, while RequestedCount counts the widgets that asked for
  // it: two widgets sharing one request give 1 here and 2 there.
  static int Uses(TypeRace race) {
    return ResourcesManager::GetNumberOfUsing(CreaturesResourcesManager::BundleName(race));
  }
  // Takes creature 12 as the probe: a race counts as loaded once that creature has a sprite.
  static bool Loaded(TypeRace race) { return CreaturesDB::GetRaceSpriteOfCreature(12, race).has_value(); }
  static float Alpha(const CreatureFromAssetBundle& w) { return w.creatureImage->color.a; }
  // Steps a frame so that the widget is really gone, and its count given back, when the caller
  // checks.
  void Destroy(CreatureFromAssetBundle* w) {
    engine::GameObject::destroy(w->game_object());
    game.Step();
  }

  GameDriver game;
  engine::RectTransform* root = nullptr;
};

TEST_F(CreaturePicturesTest, TwoWidgetsOfAMissingRaceShareOneRequestFadeInAndReleaseItOnce) {
  // If the race were already loaded, the widgets would ask for nothing and the counts below would
  // stay 0.
  ASSERT_FALSE(Loaded(TypeRace::Robots));
  CreatureFromAssetBundle* a = Widget(12, TypeRace::Robots);
  CreatureFromAssetBundle* b = Widget(13, TypeRace::Robots);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 2);
  EXPECT_EQ(Alpha(*a), 0.f);
  ASSERT_TRUE(game.RunUntil([] { return Loaded(TypeRace::Robots); }, 300));
  EXPECT_EQ(Uses(TypeRace::Robots), 1) << "one request for both";
  // Halfway through the fade the picture must be partly visible.
  game.Seconds(CreatureFromAssetBundle::FadeSeconds / 2);
  EXPECT_GT(Alpha(*a), 0.f);
  EXPECT_LT(Alpha(*a), 1.f) << "fading in";
  // Now one and a half fade times have passed, so the alpha must rest at exactly 1 and not run
  // past it.
  game.Seconds(CreatureFromAssetBundle::FadeSeconds);
  EXPECT_FLOAT_EQ(Alpha(*a), 1.f);
  EXPECT_FLOAT_EQ(Alpha(*b), 1.f);
  // The first widget to go lowers the count from 2 to 1 and must leave the bundle alone.
  Destroy(a);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 1);
  EXPECT_TRUE(Loaded(TypeRace::Robots)) << "one widget still shows it";
  Destroy(b);
  // The release is given some time before the count of uses is read.
  game.Seconds(0.5);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 0);
  EXPECT_EQ(Uses(TypeRace::Robots), 0) << "released with the last";
}

TEST_F(CreaturePicturesTest, ALoadedRaceShowsAtOnceAndReleasesNothing) {
  ASSERT_TRUE(Loaded(TypeRace::Simple));
  CreatureFromAssetBundle* w = Widget(3, TypeRace::Simple);
  EXPECT_FLOAT_EQ(Alpha(*w), 1.f);
  // A widget that finds its race loaded is not counted, so its end must not give back a use it
  // never took.
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Simple), 0);
  Destroy(w);
  game.Seconds(0.5);
  // A wrong release here would take the pictures away from the rest of the game.
  EXPECT_TRUE(Loaded(TypeRace::Simple));
}

TEST_F(CreaturePicturesTest, TwoRacesPendingAtOnceAreEachReleasedOnce) {
  ASSERT_FALSE(Loaded(TypeRace::Robots));
  ASSERT_FALSE(Loaded(TypeRace::Hybrids));
  // One widget waits for Robots and two for Hybrids, so a mix-up of the races would show in the
  // counts.
  std::vector<CreatureFromAssetBundle*> widgets{Widget(12, TypeRace::Robots), Widget(12, TypeRace::Hybrids),
                                                Widget(13, TypeRace::Hybrids)};
  // Each arrival wakes every waiting widget; those of the other race look again and count nothing more.
  ASSERT_TRUE(game.RunUntil([] { return Loaded(TypeRace::Robots) && Loaded(TypeRace::Hybrids); }, 300));
  game.Seconds(0.5);
  // Still 1 and 2 after both arrivals: being woken by the other race's bundle must not count a
  // widget again.
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 1);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Hybrids), 2);
  for (auto* w : widgets) EXPECT_FLOAT_EQ(Alpha(*w), 1.f);
  // The second Hybrids widget is the last of its race, and its end gives back the single use.
  for (auto* w : widgets) Destroy(w);
  game.Seconds(0.5);
  EXPECT_EQ(Uses(TypeRace::Robots), 0);
  EXPECT_EQ(Uses(TypeRace::Hybrids), 0);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Hybrids), 0);
}

TEST_F(CreaturePicturesTest, AWidgetGoneBeforeItsBundleCameStopsListeningAndGivesBackItsCount) {
  engine::Time::set_time_scale(0);  // the loads wait
  CreatureFromAssetBundle* w = Widget(12, TypeRace::Robots);
  game.Step();
  EXPECT_TRUE(w->IsWaitingForBundle());
  // Destroyed while still waiting, so it has to give back its count and stop listening without
  // ever having shown a picture.
  Destroy(w);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 0);
  engine::Time::set_time_scale(1);
  // The load itself goes on without the widget, so the race still becomes available.
  ASSERT_TRUE(game.RunUntil([] { return Loaded(TypeRace::Robots); }, 300));
  game.Step();
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 0) << "the late bundle woke nobody";
  // The next widget finds it open: no request, nothing to give back.
  CreatureFromAssetBundle* next = Widget(12, TypeRace::Robots);
  // Visible at once, without a frame in between, so there is no fade for a race that is already
  // loaded.
  EXPECT_FLOAT_EQ(Alpha(*next), 1.f);
  EXPECT_EQ(CreatureFromAssetBundle::RequestedCount(TypeRace::Robots), 0);
}

}  // namespace
