/*
 * Checks how the experiment models take their values from the remote settings, when they stop
 * listening for updates, and how some of them react to the player's timers, planets and sessions.
 * A typical test applies a JSON configuration, calls Initialize as the start of a run would, then
 * applies another to see which models still follow. The settings, the timers and the merge event
 * are shared by the whole process, so tests that loop over cases clear what the previous case left
 * behind. Models fetched by name come from the loaded experiments' save, while others are built
 * locally.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/CatController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/experiments/ExperimentsState.h"
#include "core/time/TimeController.h"
#include "engine/services/RemoteSettings.h"

namespace {

using ExperimentsSystemScripts::Save::SaveManager;

class ExperimentModelsTest : public gametest::GameTest {
 protected:
  // Loading comes first because the models fetched by name live in this save.
  ExperimentModelsTest() { SaveManager::Load(); }
  static bool Remote(const std::string& json) { return engine::RemoteSettings::instance().apply(json); }
  // The number of subscribers shows whether a model really let go of the event, which unchanged
  // values alone would not prove.
  static std::size_t Listeners() { return engine::RemoteSettings::instance().updated_event.count(); }
  template <class T>
  static T& Model(const char* name) {
    // The result is dereferenced at once, so type and name must belong together, as
    // BoostFlaskModel and "BoostFlask" do.
    return *ExperimentsState::GetExperimentData<T>(name);
  }
};

TEST_F(ExperimentModelsTest, AModelThatReceivedAVersionNeverReadsTheRemoteSettingsAgain) {
  auto& settings = Model<RemoteSettingsModel>("RemoteSettings");
  auto& flask = Model<BoostFlaskModel>("BoostFlask");
  settings.SettingsVersion = 3;
  flask.SettingsVersion = 3;
  // Applied before Initialize, so 40 and 60 are there for the taking; the models must still keep
  // 32 and 7200, although version 5 is higher than their 3.
  Remote(R"({"SettingsVersion": 5, "ExponentShift": 40, "FlaskChargeDuration": 60})");
  settings.Initialize();
  flask.Initialize();
  Remote(R"({"SettingsVersion": 6, "ExponentShift": 41, "FlaskChargeDuration": 61})");
  EXPECT_EQ(settings.SettingsVersion, 3);
  EXPECT_EQ(settings.ExponentShift, 32);
  EXPECT_EQ(flask.FlaskChargeDuration, 7200);
  EXPECT_EQ(Listeners(), 0u);
}

TEST_F(ExperimentModelsTest, WithoutAVersionTheOnceModelsReadAtEveryStartAndTheOthersKeepListening) {
  auto& settings = Model<RemoteSettingsModel>("RemoteSettings");
  auto& space = Model<SpaceAndDiamondModel>("SpaceAndDiamond");
  auto& flask = Model<BoostFlaskModel>("BoostFlask");
  // No SettingsVersion is sent, which leaves the models' version at -1 and keeps them willing to
  // read again.
  Remote(R"({"ExponentShift": 40, "DNAPriceQuadraticA": 2.5, "StartingMoney": 500, "IncomeMultiplier": "2",
             "FlaskActiveDuration": 30})");
  settings.Initialize();
  space.Initialize();
  flask.Initialize();
  EXPECT_EQ(settings.SettingsVersion, -1);
  EXPECT_EQ(settings.ExponentShift, 40);
  EXPECT_EQ(settings.DNAPriceQuadraticA, 2.5f);
  // This key was not sent, so the field keeps its value while its neighbour changes.
  EXPECT_EQ(settings.DNAPriceQuadraticB, 10);
  EXPECT_EQ(settings.StartingMoney, 500);
  // Sent as the text "2" and still accepted as a number.
  EXPECT_EQ(settings.IncomeMultiplier, 2);
  EXPECT_EQ(flask.FlaskActiveDuration, 30);
  // The two are `space` and `flask`; `settings` reads during Initialize and does not subscribe.
  EXPECT_EQ(Listeners(), 2u);

  // An update reaches only the listening models, over and over while no version comes.
  Remote(R"({"ExponentShift": 41, "FlaskActiveDuration": 31})");
  EXPECT_EQ(settings.ExponentShift, 40) << "read once a run";
  EXPECT_EQ(flask.FlaskActiveDuration, 31);
  EXPECT_EQ(Listeners(), 2u);
  settings.Initialize();  // the next start
  EXPECT_EQ(settings.ExponentShift, 41);

  // A value of the wrong type keeps the field's value.
  Remote(R"({"ExponentShift": "many", "FlaskActiveDuration": [1]})");
  // `settings` meets the bad value only through this call, while `flask` already received it
  // through its subscription.
  settings.Initialize();
  EXPECT_EQ(settings.ExponentShift, 41);
  EXPECT_EQ(flask.FlaskActiveDuration, 31);

  // The first configuration with a version is the last one read.
  Remote(R"({"SettingsVersion": 2, "FlaskActiveDuration": 20})");
  // The configuration that brings the version is still read in full, so the duration becomes 20;
  // after that both models unsubscribe and the later 10 does not arrive.
  EXPECT_EQ(space.SettingsVersion, 2);
  EXPECT_EQ(flask.SettingsVersion, 2);
  EXPECT_EQ(flask.FlaskActiveDuration, 20);
  EXPECT_EQ(Listeners(), 0u);
  Remote(R"({"SettingsVersion": 3, "FlaskActiveDuration": 10})");
  EXPECT_EQ(flask.FlaskActiveDuration, 20);
}

TEST_F(ExperimentModelsTest, StartOfRunStepsFillWhatOlderSavesLack) {
  auto& nebula = Model<NebulaMergeGameModel>("NebulaMergeGame");
  nebula.Initialize();
  EXPECT_EQ(nebula.PlanetMerge, (std::vector<bool>{true, false, false, false, false}));
  // Both lists start with only the first of five planets open.
  EXPECT_EQ(nebula.OpenNebulas, nebula.PlanetMerge);

  auto& space = Model<SpaceAndDiamondModel>("SpaceAndDiamond");
  space.SettingsVersion = 4;  // filled also once a version is known
  space.Initialize();
  EXPECT_EQ(space.CanSkipBubbleTimer.size(), 5u);
  EXPECT_EQ(space.CanGetCreatureFromBubble.size(), 5u);
  EXPECT_EQ(space.CanGetCreatureFromBubble[4].CanGetCreatureFromBubbleArray.size(), 3u);

  auto& bubbles = Model<NewBubbleAndShopModel>("NewBubbleAndShop");
  bubbles.HasSeenWikiEntry = {1, 2};
  bubbles.Initialize();
  EXPECT_TRUE(bubbles.HasSeenWikiEntry.empty()) << "cleared while no version is known";
  // The same two entries again, but with a version set they must survive Initialize.
  bubbles.HasSeenWikiEntry = {1, 2};
  bubbles.SettingsVersion = 1;
  bubbles.Initialize();
  EXPECT_EQ(bubbles.HasSeenWikiEntry.size(), 2u);

  auto& ads = Model<LessVideoAdsModel>("LessVideoAds");
  // Unlike the models above, this one reads the settings although it already has a version, and so
  // moves from 7 to 8.
  ads.settingsVersion = 7;
  Remote(R"({"settingsVersion": 8, "maxAllowedAdShows": 4, "timerRechargeTime": 90})");
  ads.Initialize();
  EXPECT_EQ(ads.settingsVersion, 8);
  EXPECT_EQ(ads.maxAllowedAdShows, 4);
  EXPECT_EQ(ads.timerRechargeTime, 90);
}

TEST_F(ExperimentModelsTest, TheNarrativeStepFlagsGrowToFourteen) {
  struct Case {
    std::vector<bool> stored;
    std::size_t size;
  } cases[] = {{{}, 14},
               {{true, false, true, true, false, false, true, true}, 14},
               {std::vector<bool>(13, true), 14},
               {std::vector<bool>(14, true), 14},
               {std::vector<bool>(16, true), 16}};
  for (const Case& c : cases) {
    // A fresh model for each case, so no flags carry over from the previous one.
    NarrativeTutorialModel model;
    model.IsStepShown = c.stored;
    model.Initialize();
    ASSERT_EQ(model.IsStepShown.size(), c.size) << c.stored.size();
    // Stored flags keep their values and added ones must be false: with eight stored, indexes 8 to
    // 13 are new. The size test comes first so that `stored` is not read past its end.
    for (std::size_t i = 0; i < model.IsStepShown.size(); ++i)
      EXPECT_EQ(model.IsStepShown[i], i < c.stored.size() && c.stored[i]) << c.stored.size() << " flag " << i;
  }
}

// The checks over the player's timers and board need the player data.
class ExperimentModelsOnPlayerDataTest : public ExperimentModelsTest {
 protected:
  // Runs after the base constructor, so the experiments' save is loaded before the player data.
  ExperimentModelsOnPlayerDataTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
  }
  // The timer is registered with the controller, where the models look it up; setting IsDone
  // directly spares waiting for it to run out.
  static std::shared_ptr<TimerObject> Timer(TypeTimer type, bool done) {
    auto timer = TimeController::Instance().CreateTimer(type, 100);
    timer->IsDone = done;
    return timer;
  }
  static void OpenOnFirstPlanet(int creatures, int sixesOnField) {
    PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(0);
    auto& regions = first->GetData().PlanetProgressData.OpenedRegions;
    regions.clear();
    for (int id = 0; id < creatures; ++id) {
      // A region takes six creatures, so eight make one of six and one of two. The first id is 0,
      // which guarantees a region before `back()` is used.
      if (id % 6 == 0) regions.push_back(std::make_shared<RegionInfo>());
      regions.back()->OpenedCreatures.push_back(std::make_shared<OpenedCreatureInfo>());
    }
    // Creatures already on the field would otherwise add to the number of sixes.
    first->GetData().PlanetResourceData.Cretures.clear();
    for (int i = 0; i < sixesOnField; ++i) {
      auto creature = std::make_shared<CreatureItem>();
      creature->Id = 6;
      first->GetData().PlanetResourceData.Cretures.push_back(creature);
    }
  }
};

TEST_F(ExperimentModelsOnPlayerDataTest, TheStoreGlowsForAReadyFreeDiamondOrChest) {
  ASSERT_TRUE(PlayerData::IsInited());
  struct Case {
    const char* what;
    bool canShow, firstChest, chestReady;
    int freeDiamond, chestLock;  // -1 none, 0 running, 1 done
    bool glow;
  } cases[] = {
      {"not in the store yet", false, true, true, -1, 1, false},
      {"no free-diamond timer", true, false, false, -1, -1, true},
      {"the first chest", true, true, false, 0, -1, true},
      {"the free diamond is done", true, false, false, 1, -1, true},
      {"the diamond runs, the chest is ready and unlocked", true, false, true, 0, 1, true},
      {"the diamond runs, the chest lock runs", true, false, true, 0, 0, false},
      {"the diamond runs, no chest ready", true, false, false, 0, 1, false},
      {"the diamond runs, no chest lock", true, false, true, 0, -1, false},
  };
  for (const Case& c : cases) {
    // The controller outlives a row, so a timer from the previous row would answer for one that
    // this row says is missing.
    for (auto& timer : TimeController::Instance().GetAllTimers()) TimeController::Instance().DestroyTimer(timer);
    SpaceAndDiamondModel model;
    model.CanShowInStore = c.canShow;
    model.IsFirstChest = c.firstChest;
    model.ChestReady = c.chestReady;
    if (c.freeDiamond >= 0) Timer(TypeTimer::FreeDiamondTimer, c.freeDiamond == 1);
    if (c.chestLock >= 0) Timer(TypeTimer::FreeChestLockTimer, c.chestLock == 1);
    // The two missing timers mean opposite things: without a free-diamond timer the diamond counts
    // as ready, but without a lock timer the chest does not count as unlocked.
    EXPECT_EQ(model.CheckNotification(), c.glow) << c.what;
  }
}

TEST_F(ExperimentModelsOnPlayerDataTest, TheStoreShowsTheOfferOnceTheFirstPlanetIsFarEnough) {
  // Nine opened creatures are enough by themselves; eight need two creatures of id 6 on the field
  // as well.
  struct Case {
    int opened, sixes;
    bool shows;
  } cases[] = {{7, 2, false}, {8, 1, false}, {8, 2, true}, {9, 0, true}};
  for (const Case& c : cases) {
    // Fetched anew in each round, because the save is reset and loaded again at the end of the
    // previous one.
    auto& model = Model<SpaceAndDiamondModel>("SpaceAndDiamond");
    model.CanShowInStore = false;
    OpenOnFirstPlanet(c.opened, c.sixes);
    model.Initialize();
    // A merge makes the model check the planet again, so the event is raised after Initialize has
    // subscribed.
    CatController::CatsMergedEvent.invoke(1);
    EXPECT_EQ(model.CanShowInStore, c.shows) << c.opened << " opened, " << c.sixes << " of id 6";
    EXPECT_EQ(CatController::CatsMergedEvent.empty(), c.shows) << "it stops listening once shown";
    // The first two rows leave a listener behind. The third expects the event to be empty, which
    // holds only if the reset has removed those listeners.
    SaveManager::Reset();
    SaveManager::Load();
  }
}

TEST_F(ExperimentModelsOnPlayerDataTest, RewardAdsResetsEachStartAndDropsTheUpgradePauseFromTheThirdSession) {
  for (int session : {0, 1, 2, 5}) {
    for (auto& timer : TimeController::Instance().GetAllTimers()) TimeController::Instance().DestroyTimer(timer);
    // Sessions count from zero, so the third one is 2.
    PlayerData::DataStatistic->GetData().Session = session;
    Timer(TypeTimer::UpgradeCreature, false);
    RewardAdsModel model;
    model.CountWatchedCreaturesAds = 3;
    model.SettingsVersion = 1;
    model.Initialize();
    EXPECT_EQ(model.CountWatchedCreaturesAds, 0);
    EXPECT_TRUE(model.FirstOpenCreaturesPopupInSession);
    // Both sides are truth values: the timer must be gone exactly when the session is 2 or more,
    // and must still exist in sessions 0 and 1.
    EXPECT_EQ(TimeController::Instance().GetTimer(TypeTimer::UpgradeCreature) == nullptr, session >= 2) << session;
  }
}

}  // namespace
