// A world's two timed amber offers as a player meets them: the discovery or the spending that proposes them, their
// popups, their tabs, a purchase, and where a purchase goes when no world is open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/time/TimeController.h"
#include "economy/store/StoreElem.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/OpenEventWorlds.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/WorldGameTest.h"
#include "events/world/collection/EventNewCreaturePopup.h"
#include "events/world/offers/EventFirstOfferPopup.h"
#include "events/world/offers/EventOfferGrants.h"
#include "events/world/offers/EventOfferPurchaseTab.h"
#include "events/world/offers/EventOfferPurchasesController.h"
#include "events/world/offers/EventSecondOfferPopup.h"
#include "kit/GameHelper.h"
#include "platform/LocalPurchaseDialog.h"
#include "support/KeepShot.h"

namespace {

using eventworld::WorldGameTest;

std::shared_ptr<SaveData> Stored() { return SaveController::LoadPrefData<SaveData>("Data"); }

bool IsSaved(TypeTimer type) {
  const std::shared_ptr<SaveData> saved = Stored();
  if (!saved) return false;
  for (const auto& timer : saved->TimersData.Timers)
    if (timer && timer->TypeTimer == type) return true;
  return false;
}

class EventOffersClicks : public WorldGameTest {
 protected:
  static EventOfferPurchasesController& Offers(TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    return *EventOfferPurchasesController::Instance(type);
  }
  static std::shared_ptr<TimerObject> Timer(bool second, TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    return second ? Offers(type).GetSecondOfferTimer() : Offers(type).GetFirstOfferTimer();
  }
  static TabButtonSpript& Tab(bool second, TypeGameEvent type = TypeGameEvent::WorldOfRaptors) {
    return second ? *Offers(type).offerSecondPurchaseTab : *Offers(type).offerFirstPurchaseTab;
  }
  // A level opens in the season's collection; its new-creature popup is taken by its OK, as a player does.
  void Discover(int id) {
    World().TryAddCreatureToCollection(id);
    // A level the season opened with shows none.
    if (!game.RunUntil([&] { return game.Popup<EventNewCreaturePopup>() != nullptr; }, 30)) return;
    game.Seconds(1);
    ASSERT_TRUE(game.Click(game.InPopup<EventNewCreaturePopup>("Ok")));
    game.Seconds(0.5);
  }
  // Closes the popup by its cross, as a player does.
  template <class P>
  void CloseByCross() {
    ASSERT_TRUE(game.Click(game.InPopup<P>("Close")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<P>(), nullptr);
  }
  template <class P>
  void BuyInPopup() {
    ASSERT_TRUE(game.Click(game.InPopup<P>("Yes")));
    ASSERT_TRUE(platform::LocalPurchaseDialog::IsOpen());
    ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
    game.Seconds(1);
  }
};

TEST_F(EventOffersClicks, AThirdLevelOnDayTwoProposesTheFirstOfferUntilTheWindowBeginsOnDayEight) {
  StartAt(SeasonStart + 1.5 * Day);
  Open();
  EXPECT_DOUBLE_EQ(Offers().secondOfferTime, 3 * Day) << "0.3 of ten days";
  EXPECT_TRUE(Offers().IsFirstOfferArmed());
  EXPECT_FALSE(Offers().IsSecondOfferArmed()) << "before the window";

  for (int id : {0, 1}) Discover(id);
  game.Seconds(2);
  EXPECT_EQ(game.Popup<EventFirstOfferPopup>(), nullptr) << "levels 0 and 1 propose nothing";
  EXPECT_EQ(Timer(false), nullptr);
  EXPECT_TRUE(Offers().IsFirstOfferArmed());

  Discover(2);
  EXPECT_FALSE(Offers().IsFirstOfferArmed()) << "once";
  ASSERT_TRUE(WaitForPopup<EventFirstOfferPopup>());
  ASSERT_NE(Timer(false), nullptr) << "made as the popup opens";
  EXPECT_TRUE(Timer(false)->IsPause) << "paused while the popup opens";
  game.Seconds(1);
  EXPECT_FALSE(Timer(false)->IsPause);
  // The start of day 8, moved on by the seconds the popup took to open.
  EXPECT_NEAR(Timer(false)->TimeEnd, SeasonStart + 7 * Day, 2);
  EventFirstOfferPopup* popup = game.Popup<EventFirstOfferPopup>();
  EXPECT_EQ(popup->world, &World().Traits());
  EXPECT_GE(popup->timeLimit, 240) << "a season-long offer stays within the time guard";
  const std::string left = GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(
      TimeLeft(TimeController::Instance().GetTimeLeft(*Timer(false))));
  EXPECT_EQ(popup->timerText->text, left) << "the tile is set: no label";
  gametest::KeepShot(game.Screenshot(), "event-first-offer-popup.png");
  // Without a tile of its own the countdown comes after its label.
  const engine::Handle<StoreElem> tile = popup->storeElem;
  popup->storeElem = {};
  game.Seconds(0.1);
  EXPECT_EQ(popup->timerText->text, popup->TimerLabel + "    " + left);
  popup->storeElem = tile;

  // Closed, its tab counts it down; a tap on the tab opens it again, the same offer.
  CloseByCross<EventFirstOfferPopup>();
  EXPECT_TRUE(Tab(false).IsShown());
  EXPECT_FALSE(Tab(true).IsShown());
  auto* tab = Tab(false).game_object()->get_component<EventOfferPurchaseTab>();
  EXPECT_TRUE(tab->IsCounting());
  EXPECT_EQ(tab->timerText->text, left);
  gametest::KeepShot(game.Screenshot(), "event-first-offer-tab.png");
  const double started = Timer(false)->TimeStart;
  ASSERT_TRUE(game.Click(game.Find("OfferTabs/FirstOfferTab")));
  ASSERT_TRUE(WaitForPopup<EventFirstOfferPopup>());
  EXPECT_EQ(Timer(false)->TimeStart, started);
  game.Seconds(1);

  // A further level proposes nothing more.
  CloseByCross<EventFirstOfferPopup>();
  Discover(3);
  game.Seconds(2);
  EXPECT_EQ(game.Popup<EventFirstOfferPopup>(), nullptr);

  // The window begins: the offer is over, its tab goes and the done timer is saved.
  SetClock(SeasonStart + 7 * Day + 1);
  game.Seconds(1);
  EXPECT_TRUE(Timer(false)->IsDone);
  EXPECT_FALSE(Tab(false).IsShown());
  EXPECT_TRUE(IsSaved(TypeTimer::RaptorEventFirstOfferPurchase));
}

TEST_F(EventOffersClicks, InTheWindowTheFirstAmberSpentProposesTheSecondOfferWhichABuyEnds) {
  StartAt(SeasonStart + 8.5 * Day);
  Open();
  EXPECT_FALSE(Offers().IsFirstOfferArmed()) << "inside the window";
  ASSERT_TRUE(Offers().IsSecondOfferArmed());
  Discover(4);
  game.Seconds(2);
  EXPECT_EQ(game.Popup<EventFirstOfferPopup>(), nullptr);

  ASSERT_TRUE(World().RemoveAmber(1)) << "any amount";
  ASSERT_TRUE(WaitForPopup<EventSecondOfferPopup>());
  ASSERT_NE(Timer(true), nullptr);
  game.Seconds(1);
  EXPECT_NEAR(Timer(true)->TimeEnd, SeasonEnd, 2) << "the second offer ends with the season";
  gametest::KeepShot(game.Screenshot(), "event-second-offer-popup.png");

  const double amber = World().Amber();
  BuyInPopup<EventSecondOfferPopup>();
  EXPECT_EQ(World().Amber(), amber + 5000000);
  EXPECT_TRUE(World().GetStatiscticData()->GetDwEventSecondOfferBuyStatus());
  EXPECT_FALSE(World().GetStatiscticData()->GetDwEventFirstOfferBuyStatus());
  EXPECT_EQ(World(TypeGameEvent::BugsWorld).Amber(), EventDataWrapper::SeasonStartAmber) << "closed";
  // The purchase closes the popup; its tab comes and ends the bought offer at its first update.
  EXPECT_EQ(game.Popup<EventSecondOfferPopup>(), nullptr);
  game.Seconds(1);
  EXPECT_FALSE(Tab(true).IsShown());
  EXPECT_TRUE(Timer(true)->IsDone);
  EXPECT_TRUE(IsSaved(TypeTimer::RaptorEventSecondOfferPurchase));
}

TEST_F(EventOffersClicks, TheSecondOfferIsArmedOnlyByAnOpeningInsideTheWindow) {
  StartAt(SeasonStart + 6 * Day);
  Open();
  ASSERT_TRUE(World().RemoveAmber(10));
  game.Seconds(2);
  EXPECT_EQ(game.Popup<EventSecondOfferPopup>(), nullptr) << "before the window";

  // Kept open while the window begins: still nothing until the next opening.
  SetClock(SeasonStart + 7.5 * Day);
  ASSERT_TRUE(World().RemoveAmber(10));
  game.Seconds(2);
  EXPECT_EQ(game.Popup<EventSecondOfferPopup>(), nullptr);
  EXPECT_EQ(Timer(true), nullptr);

  SetOpen(false);
  Open();
  EXPECT_TRUE(Offers().IsSecondOfferArmed());
  ASSERT_TRUE(World().RemoveAmber(10));
  ASSERT_TRUE(WaitForPopup<EventSecondOfferPopup>());
  ASSERT_NE(Timer(true), nullptr);
  EXPECT_NEAR(Timer(true)->TimeEnd, SeasonEnd, 2);
}

TEST_F(EventOffersClicks, AnOpeningShowsATabForARunningUnboughtOfferAlone) {
  StartAt(SeasonStart + 8 * Day);
  struct Case {
    const char* name;
    bool second;
    bool done;
    bool bought;
    bool shown;
  };
  const Case cases[] = {
      {"first running", false, false, false, true}, {"first done", false, true, false, false},
      {"first bought", false, false, true, false},  {"second running", true, false, false, true},
      {"second done", true, true, false, false},    {"second bought", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first offer's tab is looked at before the window, the second's inside it.
    SetClock(c.second ? SeasonStart + 8 * Day : SeasonStart + 2 * Day);
    WorldStatisticData& season = World().GetData()->StatisticData;
    season.EventBoughtFirstOffer = season.EventBoughtSecondOffer = c.bought;
    const TypeTimer type =
        c.second ? TypeTimer::RaptorEventSecondOfferPurchase : TypeTimer::RaptorEventFirstOfferPurchase;
    auto timer = TimeController::Instance().CreateTimer(type, Day);
    ASSERT_NE(timer, nullptr);
    if (c.done) timer->Stop(Now());
    Open();
    EXPECT_EQ(Tab(c.second).IsShown(), c.shown);
    EXPECT_FALSE(Tab(!c.second).IsShown());
    // A bought offer's shown tab would end it; none was shown here.
    SetOpen(false);
    Tab(c.second).HideButton();
    game.Seconds(0.6);
    TimeController::Instance().DestroyTimer(timer);
  }
}

TEST_F(EventOffersClicks, AnOfferBoughtWithNoWorldOpenGoesToTheWorldThatProposedItLast) {
  StartAt(SeasonStart + 1.5 * Day);
  // Proposed in the raptors' world, which the player leaves before the queued popup opens.
  Open();
  World().TryAddCreatureToCollection(2);
  SetOpen(false);
  // The new level's popup first; the offer's waits for it.
  ASSERT_TRUE(WaitForPopup<EventNewCreaturePopup>());
  game.Seconds(1);
  ASSERT_TRUE(game.Click(game.InPopup<EventNewCreaturePopup>("Ok")));
  ASSERT_TRUE(WaitForPopup<EventFirstOfferPopup>());
  ASSERT_FALSE(OpenEventWorlds::IsOpen(TypeGameEvent::WorldOfRaptors));
  EXPECT_EQ(game.Popup<EventFirstOfferPopup>()->world, &World().Traits()) << "the popup knows its world";
  game.Seconds(1);
  const double raptors = World().Amber();
  BuyInPopup<EventFirstOfferPopup>();
  EXPECT_EQ(World().Amber(), raptors + 50000);
  EXPECT_TRUE(World().GetStatiscticData()->GetDwEventFirstOfferBuyStatus());
  EXPECT_EQ(World(TypeGameEvent::BugsWorld).Amber(), EventDataWrapper::SeasonStartAmber);
}

TEST_F(EventOffersClicks, AGrantGoesToTheOpenWorldsElseToTheLatestProposerElseItIsLogged) {
  StartAt(SeasonStart + 1.5 * Day);
  std::vector<std::string> errors;
  const auto token =
      engine::Log::add_listener([&](engine::LogLevel level, const std::string& message, const std::string&) {
        if (level == engine::LogLevel::Error) errors.push_back(message);
      });
  EventDataWrapper& raptors = World(TypeGameEvent::WorldOfRaptors);
  EventDataWrapper& bugs = World(TypeGameEvent::BugsWorld);
  const auto amber = [&] { return std::pair{raptors.Amber(), bugs.Amber()}; };
  const double start = EventDataWrapper::SeasonStartAmber;

  // No timer anywhere: the purchase buys nothing and says so.
  EventOfferGrants::Grant(50000, false);
  EXPECT_EQ(amber(), std::pair(start, start));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("amber offer 1"));

  // Both proposed the first offer, the bugs' world later: the bugs get it.
  ITimeController& clock = TimeController::Instance();
  clock.CreateTimer(TypeTimer::RaptorEventFirstOfferPurchase, Day);
  SetClock(Now() + 60);
  clock.CreateTimer(TypeTimer::BugEventFirstOfferPurchase, Day);
  EventOfferGrants::Grant(50000, false);
  EXPECT_EQ(amber(), std::pair(start, start + 50000));
  EXPECT_TRUE(bugs.GetStatiscticData()->GetDwEventFirstOfferBuyStatus());
  EXPECT_FALSE(raptors.GetStatiscticData()->GetDwEventFirstOfferBuyStatus());
  // The second offer goes by the second offer's timers alone.
  clock.CreateTimer(TypeTimer::RaptorEventSecondOfferPurchase, Day);
  EventOfferGrants::Grant(5000000, true);
  EXPECT_EQ(amber(), std::pair(start + 5000000, start + 50000));
  EXPECT_TRUE(raptors.GetStatiscticData()->GetDwEventSecondOfferBuyStatus());

  // An open world takes it, whoever proposed it.
  Open(TypeGameEvent::WorldOfRaptors);
  EventOfferGrants::Grant(50000, false);
  EXPECT_EQ(amber(), std::pair(start + 5050000, start + 50000));
  EXPECT_TRUE(raptors.GetStatiscticData()->GetDwEventFirstOfferBuyStatus());
  EXPECT_EQ(errors.size(), 1u);
  engine::Log::remove_listener(token);
}

TEST_F(EventOffersClicks, TwoWorldsFirstOffersBothShowOneAfterTheOther) {
  constexpr TypeGameEvent Bugs = TypeGameEvent::BugsWorld;
  StartAt(SeasonStart + 1.5 * Day);
  Open();
  Open(Bugs);
  ASSERT_TRUE(Offers().IsFirstOfferArmed());
  ASSERT_TRUE(Offers(Bugs).IsFirstOfferArmed());
  World().TryAddCreatureToCollection(2);
  World(Bugs).TryAddCreatureToCollection(2);
  // The new levels' popups and the offers come one at a time; each is closed as a player closes it.
  std::vector<const WorldTraits*> offers;
  for (int i = 0; i < 12 && offers.size() < 2; ++i) {
    game.Seconds(1.5);
    if (engine::GameObject* ok = game.InPopup<EventNewCreaturePopup>("Ok")) {
      ASSERT_TRUE(game.Click(ok));
    } else if (EventFirstOfferPopup* offer = game.Popup<EventFirstOfferPopup>()) {
      game.RunUntil([offer] { return offer->IsAvailableForBackPressing(); }, 120);
      offers.push_back(offer->world);
      ASSERT_TRUE(game.Click(game.InPopup<EventFirstOfferPopup>("Close")));
      ASSERT_TRUE(game.RunUntil([&] { return game.Popup<EventFirstOfferPopup>() != offer; }, 120));
    }
  }
  EXPECT_THAT(offers, ::testing::ElementsAre(&World().Traits(), &World(Bugs).Traits()));
  EXPECT_NE(Timer(false), nullptr);
  EXPECT_NE(Timer(false, Bugs), nullptr);
}

}  // namespace
