/*
 * Restarts a world's controller under chosen conditions and watches which season popup opens, and
 * when. The conditions are the synced clock, the number of opened regions and the two seen flags
 * in the world's data. They must be set before Restart, because the controller reads them as it
 * starts and queues its requests then. The requests wait in the shared LonelyPopupManager, so
 * tests close the popups and the map between rounds to keep one round out of the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "WorldBoardOnScreen.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetProgressDataWrapper.h"
#include "core/time/TimeController.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/Templates.h"
#include "engine/services/Config.h"
#include "events/framework/WorldRows.h"
#include "kit/popups/LonelyPopupManager.h"
#include "kit/popups/NoRoomPopup.h"

// A world's start and ends-soon popups, queued by its controller when it starts: at once or at the next opening of
// the space map, one request per world and role, and each flag set only when its popup really opens.
namespace {

using namespace worldboard;
// The popup type depends on the world as well as on the role, so two worlds' start popups can wait
// in the queue side by side.
template <TypeGameEvent W>
const PopupType StartPopup = EventSeasonPopups::TypeOf<EventStartEventPopup>(W);
template <TypeGameEvent W>
const PopupType EndsSoonPopup = EventSeasonPopups::TypeOf<EventEndsSoonPopup>(W);

class EventSeasonPopupsTest : public WorldBoardTest {
 protected:
  EventSeasonPopupsTest() {
    engine::Config::instance().set_builtin(EventWorldController::SeasonPopupsSetting, "on");
    queue = static_cast<LonelyPopupManager*>(PopupSystem::Instance()->GetLonelyPopupsManager());
    // Tests set the clock relative to this end date, not to fixed dates.
    end = GameEventSystem::GetSeasonManager(Raptors)->GetActualSeason()->EndDate;
    // Both worlds made anew with their popups seen, so only what a test sets up is queued.
    for (TypeGameEvent type : {Raptors, Bugs}) {
      // Both flags go in before Restart; otherwise the new controllers would queue popups of their
      // own.
      World(type).SetFirstSeenEventPopup(true);
      World(type).SetEventEndsSoonPopup(true);
      Restart(type);
    }
  }

  static void SetOpenedRegions(int count) {
    // New entries are made as real RegionInfo objects, since resize alone would add null pointers.
    // The resize afterwards only matters when the list must shrink.
    auto& regions = PlayerData::DataPlanets->GetPlanetByIndex(0)->PlanetProgressData->GetData().OpenedRegions;
    while (static_cast<int>(regions.size()) < count) regions.push_back(std::make_shared<RegionInfo>());
    regions.resize(count);
  }
  // The world's controller made anew, as at the main scene's start, once the test laid the scene out.
  EventWorldController* Restart(TypeGameEvent type) {
    // The first call for a world finds null in the map and takes the scene's own controller; later
    // calls replace the copy made last.
    EventWorldController* old = made[type] ? made[type] : &Controller(type);
    engine::Transform* parent = old->game_object()->transform().parent();
    // Destroyed at once, so the old controller is gone before its successor starts. The parent was
    // read above because it cannot be asked for afterwards.
    engine::Object::destroy_immediate(old->game_object());
    engine::GameObject* copy =
        engine::Templates::instantiate(EventWorldController::TemplatePath(*WorldRows::Of(type)), parent);
    auto* controller = copy->get_component<EventWorldController>();
    controller->StartEvent();
    made[type] = controller;
    return controller;
  }
  void CloseMap() {
    Map().Close();
    game.RunUntil([] { return Map().IsClosed(); }, 600);
    game.Seconds(0.5);
  }
  void CloseAllPopups() {
    game.Frames(3);
    PopupSystem::Instance()->CloseAll();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120);
    game.Frames(2);
  }
  template <class P>
  bool Shows(double seconds = 1.5) {
    // RunUntil counts frames at 60 a second: 1.5 seconds are 90 frames. It stops as soon as the
    // popup is there.
    return game.RunUntil([this] { return game.Popup<P>() != nullptr; }, static_cast<int>(seconds * 60));
  }
  bool Shows(const PopupType& type, double seconds = 1.5) {
    return game.RunUntil([this, &type] { return game.Popup(type) != nullptr; }, static_cast<int>(seconds * 60));
  }

  std::map<TypeGameEvent, EventWorldController*> made;
  LonelyPopupManager* queue = nullptr;
  double end = 0;
};

TEST_F(EventSeasonPopupsTest, TheStartPopupComesAtOnceAfterTwoRegionsElseAtTheNextMap) {
  for (int regions : {2, 3}) {
    SCOPED_TRACE(regions);
    CloseAllPopups();
    World().SetFirstSeenEventPopup(false);
    SetOpenedRegions(regions);
    Restart(Raptors);
    // The limit itself does not count as past it: two regions still wait for the map, three open
    // the popup at once.
    const bool atOnce = regions > EventWorldController::RegionsBeforeStartPopup;
    EXPECT_EQ(Shows(StartPopup<Raptors>), atOnce);
    if (!atOnce) {
      // Queued but not shown, so the flag must still be false; setting it early would lose the
      // popup if the game ended here.
      EXPECT_FALSE(World().IsFirstSeenEventPopup());
      OpenMap(false);
      queue->TryOpenLonelyPopup();
      EXPECT_TRUE(Shows(StartPopup<Raptors>)) << "at the opening of the space map";
    }
    EXPECT_TRUE(World().IsFirstSeenEventPopup()) << "set as it opened";
    CloseAllPopups();
    // The next round needs a closed map, as an open one could let a waiting popup through.
    if (!Map().IsClosed()) CloseMap();
  }
}

TEST_F(EventSeasonPopupsTest, TwoWorldsStartPopupsBothQueue) {
  CloseAllPopups();
  SetOpenedRegions(3);
  for (TypeGameEvent type : {Raptors, Bugs}) World(type).SetFirstSeenEventPopup(false);
  Restart(Raptors);
  Restart(Bugs);
  ASSERT_TRUE(Shows(StartPopup<Raptors>));
  // One popup is open and no longer counted, which leaves only the bugs' request.
  EXPECT_EQ(queue->WaitingCount(), 1) << "the other world's start popup waits its turn";
  CloseAllPopups();
  EXPECT_TRUE(Shows(StartPopup<Bugs>, 3));
  EXPECT_TRUE(World(Bugs).IsFirstSeenEventPopup());
}

TEST_F(EventSeasonPopupsTest, AStartPopupOutOfItsSeasonWaitsWithoutBlockingTheQueueAndOpensWhenTheSeasonRuns) {
  CloseAllPopups();
  SetOpenedRegions(3);
  World().SetFirstSeenEventPopup(true);
  // A hundred seconds past the end, so the controller starts outside the season.
  TimeController::Instance().HardSetSyncTime(end + 100);
  ASSERT_FALSE(GameEventSystem::IsGameEventInProgress(Raptors));
  Restart(Raptors);
  EXPECT_FALSE(World().IsFirstSeenEventPopup()) << "cleared out of the season";
  game.Seconds(1.5);
  EXPECT_EQ(game.Popup(StartPopup<Raptors>), nullptr);
  // The request was kept, not dropped, when its season turned out not to be running.
  EXPECT_EQ(queue->WaitingCount(), 1);

  queue->OpenLonelyPopup<NoRoomPopup>(0.0f);
  EXPECT_TRUE(Shows<NoRoomPopup>()) << "the waiting request blocks no other";
  CloseAllPopups();

  // Back to a thousand seconds before the end. No restart follows: the request already waiting
  // must open by itself.
  TimeController::Instance().HardSetSyncTime(end - 1000);
  EXPECT_TRUE(Shows(StartPopup<Raptors>, 2.5)) << "the season runs again";
  EXPECT_TRUE(World().IsFirstSeenEventPopup());
}

TEST_F(EventSeasonPopupsTest, EndsSoonIsQueuedWithTwoDaysLeftAtTheStartOnceTheStartPopupWasSeen) {
  struct Case {
    double left;
    bool firstSeen;
    bool queued;
  };
  // Two days are 2 * 86400 = 172800 seconds and still count; 172801 is one second too early.
  for (const Case& c : {Case{172800, true, true}, Case{172801, true, false}, Case{172800, false, true}}) {
    SCOPED_TRACE(testing::Message() << c.left << (c.firstSeen ? " seen" : " not seen"));
    CloseAllPopups();
    if (!Map().IsClosed()) CloseMap();
    // With a single opened region the start popup waits for the map too, so both popups depend on
    // the same opening.
    SetOpenedRegions(1);
    World().SetEventEndsSoonPopup(false);
    World().SetFirstSeenEventPopup(c.firstSeen);
    TimeController::Instance().HardSetSyncTime(end - c.left);
    Restart(Raptors);
    // Now 50000 seconds are left, inside the window in all three cases. If the window were read
    // again later, the 172801 case would wrongly show its popup.
    TimeController::Instance().HardSetSyncTime(end - 50000);  // the window is read only at the start
    OpenMap(false);
    if (!c.firstSeen) {
      // The start popup first; the ends-soon one tries again at the next map.
      ASSERT_TRUE(Shows(StartPopup<Raptors>));
      // Closing the start popup does not bring the other one up on the same map, and its flag
      // stays false until a second opening shows it.
      CloseAllPopups();
      game.Seconds(1.5);
      EXPECT_EQ(game.Popup(EndsSoonPopup<Raptors>), nullptr);
      EXPECT_FALSE(World().IsEventEndsSoonPopup());
      CloseMap();
      OpenMap(false);
    }
    EXPECT_EQ(Shows(EndsSoonPopup<Raptors>), c.queued);
    EXPECT_EQ(World().IsEventEndsSoonPopup(), c.queued);
  }
}

}  // namespace
