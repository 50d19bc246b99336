/*
 * Plays a world of the running game up to its top creature and checks what follows: the HUD's
 * panels, the diamonds, the safe, the completion count and the popup. The HUD is built by hand
 * around the checker component, while creatures go through the raptor world's wrapper, whose
 * changes the checker answers. Further tests open the popup directly to try its reward row, its
 * cross-fade and its share, which passes through the platform's dialog. The last one follows the
 * world button's wobble through enabling, clicking and opening the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/resources/AssetBundle.h"
#include "engine/services/Config.h"
#include "engine/ui/RectTransform.h"
#include "events/assets/EventAssetsDB.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/completion/CompliteEvolutionChecker.h"
#include "events/world/completion/ConversionButtonManager.h"
#include "events/world/completion/EventEndEventPopup.h"
#include "kit/popups/PopupSystem.h"
#include "platform/ShareDialog.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

// The top level of a world reached: the HUD's panels switch, the first completion ever pays 10 diamonds (and 10
// into the safe) and every completion of an evolution opens its popup once.
namespace {

using gametest::GameDriver;

class EvolutionCompletionTest : public ::testing::Test {
 protected:
  EvolutionCompletionTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~EvolutionCompletionTest() override { engine::Log::set_echo(true); }

  static EventDataWrapper& World() {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(TypeGameEvent::WorldOfRaptors);
  }
  // Each call makes a new item. To remove a creature, a test has to keep the pointer it added.
  static std::shared_ptr<WorldCreatureItem> Creature(int level) {
    return std::make_shared<WorldCreatureItem>(WorldCreatureItem{level, MyVector3(0, 0, 0)});
  }
  // The world's HUD as its screen lays it out: the two amber panels, the finished panel and the rebuild button.
  // The world's art, as while the world is open.
  static void LoadArt() {
    // The bundle is read from the source tree, so the test needs the checkout's assets at
    // GLIMMORA_SOURCE_DIR.
    auto bundle = engine::AssetBundle::load_from_path(
        std::filesystem::path(GLIMMORA_SOURCE_DIR) / "assets/bundles/events/WorldOfRaptors", "events/WorldOfRaptors");
    ASSERT_NE(bundle, nullptr);
    ASSERT_NE(EventAssetsDB::InitializeFromBundle(*bundle), nullptr);
  }
  CompliteEvolutionChecker& Hud() {
    auto* hud = engine::GameObject::create("Hud");
    // Built switched off and turned on last, so that the checker is first enabled with its world
    // and its panels already set.
    hud->set_active(false);
    for (const char* name : {"AmberValue", "AmberPerSecond", "Finished", "Rebuild"})
      panels.push_back(engine::GameObject::create(name, &hud->transform()));
    auto* checker = hud->add_component<CompliteEvolutionChecker>();
    checker->type = TypeGameEvent::WorldOfRaptors;
    // The indices follow the order of the names above, and Shown reports in that order too. Call
    // Hud once a test: panels is only appended to, so a second HUD would be wired to the first
    // one's objects.
    checker->amberValuePanel = panels[0]->handle();
    checker->amberPerSecondPanel = panels[1]->handle();
    checker->evolutionIsFinishedPanel = panels[2]->handle();
    checker->rebuildPlanetButton = panels[3]->handle();
    hud->set_active(true);
    return *checker;
  }
  // Amber panels, finished panel, rebuild button.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (auto* panel : panels) shown.push_back(panel->active_self());
    return shown;
  }
  // Levels 0 to 6 open, and the two last level-6 creatures merged into the first level 7.
  static void MergeToTheTop() {
    EventDataWrapper& world = World();
    for (int level = 0; level <= 6; ++level) world.TryAddCreatureToCollection(level);
    auto a = Creature(6), b = Creature(6);
    world.AddNewCreature(a);
    world.AddNewCreature(b);
    // Both level 6 creatures leave by the pointers they were added with, and the level 7 comes
    // last, as in a merge. Its arrival is what completes the evolution.
    world.RemoveCreature(a);
    world.RemoveCreature(b);
    world.AddNewCreature(Creature(7));
  }
  static double Diamonds() { return static_cast<double>(PlayerData::DataResources->Diamonds()); }
  // Diamonds put into the safe (it shows them multiplied).
  static double Safe() {
    // Divided back, a deposit of 10 reads as a rise of 10 whatever the multiplier is.
    return static_cast<double>(PlayerData::DataResources->DiamondsInSafe()) /
           PlayerResourcesDataWrapper::DiamondSafeMultiplier;
  }
  EventEndEventPopup* Popup() { return game.Popup<EventEndEventPopup>(); }
  void CloseByOk() {
    ASSERT_TRUE(game.Click(game.InPopup<EventEndEventPopup>("MainPart/Ok")));
    // The popup does not vanish with the click, so the game runs on until the driver no longer
    // finds it.
    ASSERT_TRUE(game.RunUntil([&] { return Popup() == nullptr; }, 120));
  }

  GameDriver game;
  std::vector<engine::GameObject*> panels;
};

TEST_F(EvolutionCompletionTest, TheFirstTopCreaturePaysOnceOpensThePopupAndSwitchesTheHud) {
  // Loaded in the tests that keep a screenshot; the popup also opens without the art.
  LoadArt();
  Hud();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
  // The balances are compared by difference, so the tests do not depend on what a new game starts
  // with.
  const double diamonds = Diamonds(), safe = Safe();
  MergeToTheTop();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(Diamonds(), diamonds + 10);
  EXPECT_EQ(Safe(), safe + 10);
  EXPECT_EQ(World().GetTimesOfCompletion(), 1);
  EXPECT_TRUE(World().IsShowCompliteEvolutionPopup());
  const SeasonInfo* season = GameEventSystem::GetSeasonManager(TypeGameEvent::WorldOfRaptors)->GetActualSeason();
  ASSERT_NE(season, nullptr);
  // The statistic holds the season time left at the moment of completion: finishing two days
  // before the end gives about 172800. The tolerance of one second allows for the clock moving on
  // between the two readings.
  EXPECT_NEAR(World().GetStatiscticDataGetter()->GetDwEventTimeAfterComplete(false),
              season->EndDate - TimeController::Instance().GetCurrentTime(), 1);
  EventEndEventPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  EXPECT_TRUE(popup->diamondRewardObject->active_self()) << "the first completion shows its reward";
  gametest::KeepShot(game.Screenshot(), "event-end-event.png");
  CloseByOk();

  // A second top creature changes nothing.
  World().AddNewCreature(Creature(7));
  EXPECT_EQ(Diamonds(), diamonds + 10);
  // Gives a wrongly requested popup a few frames to appear before its absence is checked.
  game.Frames(3);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(World().GetTimesOfCompletion(), 1);
}

TEST_F(EvolutionCompletionTest, AfterARebuildTheNextCompletionOpensThePopupWithItsCountAndNoDiamonds) {
  Hud();
  MergeToTheTop();
  ASSERT_NE(Popup(), nullptr);
  game.Seconds(1);
  CloseByOk();
  // A rebuild clears the mark that the popup was shown, so it can open again, but keeps the
  // completion count, which goes on from 1 to 2.
  World().RebuildPlanet();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false})) << "a fresh evolution";
  EXPECT_FALSE(World().IsShowCompliteEvolutionPopup());
  // Read after the first completion has paid, so unchanged balances show that the second one adds
  // nothing.
  const double diamonds = Diamonds(), safe = Safe();
  MergeToTheTop();
  EXPECT_EQ(World().GetTimesOfCompletion(), 2);
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(Safe(), safe);
  EventEndEventPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->diamondRewardObject->active_self());
  // Without the reward row, the message takes its fixed height of -59 in the window.
  EXPECT_FLOAT_EQ(popup->messageTextTransform->anchored_position().y, -59);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true}));
}

TEST_F(EvolutionCompletionTest, AnEggOnlyRefreshesThePanels) {
  Hud();
  // The HUD is already live, so an egg mistaken for a completion would switch the panels or open
  // the popup here.
  World().AddNewEgg({});
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(EvolutionCompletionTest, TheRewardRowShowsForTheFirstCompletionOnly) {
  struct Case {
    int completions;
    bool row;
  };
  // The row shows for counts up to 1 and is gone from 2 on; 5 makes sure that 2 is not a special
  // case.
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{5, false}}) {
    SCOPED_TRACE(c.completions);
    EventEndEventPopup* popup = EventEndEventPopup::Open(c.completions, TypeGameEvent::BugsWorld);
    ASSERT_NE(popup, nullptr);
    const float x = popup->messageTextTransform->anchored_position().x;
    EXPECT_EQ(popup->diamondRewardObject->active_self(), c.row);
    if (c.row) {
      EXPECT_GT(popup->messageTextTransform->anchored_position().y, -59) << "its place in the window";
    } else {
      EXPECT_EQ(popup->messageTextTransform->anchored_position(), engine::Vector2(x, -59));
    }
    // Each case closes its popup and lets a second pass, so that the next one opens on its own.
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
}

TEST_F(EvolutionCompletionTest, OkIsLockedThroughTheCrossFadeButItsLastTenth) {
  EventEndEventPopup* popup = EventEndEventPopup::Open(1, TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(popup, nullptr);
  // OK is locked only for values above 0 and below 0.9. At 0.899 it is still locked with the main
  // part at alpha 0.101; at 0.9 it is usable again, though the fade has a tenth to go.
  for (const auto& [value, usable] : std::vector<std::pair<float, bool>>{
           {0, true}, {0.001f, false}, {0.5f, false}, {0.899f, false}, {0.9f, true}, {1, true}}) {
    // The value is set directly, with no animation running, so each boundary is hit exactly.
    popup->ChangePartOfWindow(value);
    EXPECT_EQ(popup->share.okButton->interactable, usable) << value;
    EXPECT_FLOAT_EQ(popup->share.mainPart->get_alpha(), 1 - value);
    EXPECT_FLOAT_EQ(popup->share.sharePart->get_alpha(), value);
  }
}

TEST_F(EvolutionCompletionTest, TheShareGoesBackAndForthUntilConfirmedAndPaysTheShareRowOnce) {
  LoadArt();
  EventEndEventPopup* popup = EventEndEventPopup::Open(1, TypeGameEvent::WorldOfRaptors);
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  // The second round shows that going back leaves both parts ready to be used again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(game.Click(game.InPopup<EventEndEventPopup>("MainPart/Share")));
    // After 0.2 s the fade is under way and OK is locked; with the next 0.3 s it has reached the
    // share part.
    game.Seconds(0.2);
    EXPECT_FALSE(popup->share.okButton->interactable) << "mid-fade";
    game.Seconds(0.3);
    EXPECT_FLOAT_EQ(popup->GetPartOfWindow(), 1);
    // The part that has faded out is switched off as well, not just transparent.
    EXPECT_FALSE(popup->share.mainPart->game_object()->active_self());
    if (round == 0) gametest::KeepShot(game.Screenshot(), "event-end-event-share.png");
    ASSERT_TRUE(game.Click(game.InPopup<EventEndEventPopup>("SharePart/Back")));
    game.Seconds(0.5);
    EXPECT_FLOAT_EQ(popup->GetPartOfWindow(), 0);
    EXPECT_FALSE(popup->share.sharePart->game_object()->active_self());
  }
  // Taken after the two round trips, so the differences below belong to the confirmed share alone.
  const double diamonds = Diamonds();
  const int sharing = PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing;
  const int worldShares = World().GetStatiscticDataGetter()->GetDwEventShareCount(false);
  double added = 0;
  // Sums diamonds only, and only from here on, so other kinds of money cannot blur the 5 expected.
  PlayerData::DataResources->AddMoneyEvent.add(this, [&](double count, TypeMoney type) {
    if (type == TypeMoney::Diamond) added += count;
  });
  ASSERT_TRUE(game.Click(game.InPopup<EventEndEventPopup>("MainPart/Share")));
  game.Seconds(0.5);
  ASSERT_TRUE(game.Click(game.InPopup<EventEndEventPopup>("SharePart/ConfirmShare")));
  // Confirming brings up the platform's dialog, which may take some frames; the share is completed
  // by the button in that dialog.
  ASSERT_TRUE(game.RunUntil([] { return platform::ShareDialog::IsOpen(); }, 60));
  ASSERT_TRUE(game.Click(game.Find("ShareSheet/Panel/Share")));
  game.Seconds(1);
  EXPECT_EQ(Diamonds(), diamonds + 5) << "the catalogue's share row";
  EXPECT_EQ(added, 5) << "with the money-added event";
  EXPECT_EQ(PlayerData::DataStatistic->PlayerStatisticData().ValueOfAmountSharing, sharing + 1);
  EXPECT_EQ(World().GetStatiscticDataGetter()->GetDwEventShareCount(false), worldShares + 1);
  // With its button gone the share cannot be started again from this popup, which is back on its
  // main part.
  EXPECT_FALSE(popup->share.shareButton->active_self()) << "one share a popup";
  EXPECT_FLOAT_EQ(popup->GetPartOfWindow(), 0);
}

TEST_F(EvolutionCompletionTest, TheWorldsButtonWobblesOnlyWhileTheSeasonRunsAndTheWorldWasNeverOpened) {
  // The wobble depends on a running season, so the season must be in progress before the first
  // enable.
  ASSERT_TRUE(game.RunUntil([] { return GameEventSystem::IsGameEventInProgress(TypeGameEvent::WorldOfRaptors); }));
  auto* object = engine::GameObject::create("WorldButton");
  object->set_active(false);
  auto* wobble = object->add_component<ConversionButton>();
  auto* manager = object->add_component<ConversionButtonManager>();
  // Switching off and on makes the manager decide anew, since it sets the wobble's pause when it
  // is enabled.
  auto enable = [&] {
    object->set_active(false);
    object->set_active(true);
  };
  enable();
  EXPECT_FALSE(wobble->Pause) << "running, never opened";
  engine::PointerEventData click;
  // Only the click handler runs here; the world is not marked as opened, which is why the next
  // enable starts the wobble again.
  manager->on_pointer_click(click);
  EXPECT_TRUE(wobble->Pause) << "still once clicked";
  enable();
  EXPECT_FALSE(wobble->Pause) << "until the next enable";
  World().SetFirstTimeOfOpeninigEventPlanet(true);
  enable();
  EXPECT_TRUE(wobble->Pause) << "the world was opened";
  // The opened mark is taken back first, so that the pause seen next comes from Avian having no
  // running season.
  World().SetFirstTimeOfOpeninigEventPlanet(false);
  manager->type = TypeGameEvent::Avian;
  enable();
  EXPECT_TRUE(wobble->Pause) << "no season runs there yet";
}

}  // namespace
