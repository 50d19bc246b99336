/*
 * Writes schedule files with dates around the present, starts the game on them and checks what the
 * events calendar and the next-season popup show. Start has to run first in a test, because the
 * game takes the folder of the schedules from the configuration set there. The tests then open the
 * popups through the map or directly, and compare card order, sizes and timer texts with values
 * rebuilt from the cards' dates and the game's clock. The last test needs no game and checks the
 * countdown's text alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/services/Config.h"
#include "events/calendar/EventsCalendarPopup.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/WorldOnScreen.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "planets/EventCornerPopups.h"
#include "planets/SpaceMap.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"

// The space map's events calendar and next-season popup with schedules fixed relative to the game's clock.
namespace {

using gametest::GameDriver;
namespace fs = std::filesystem;

constexpr double Day = 86400;

// Takes seconds since the epoch and drops any fraction. The date is written in UTC through
// gmtime_r, so the machine's time zone does not shift a schedule.
std::string Date(double seconds) {
  const auto t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &utc);
  return text;
}

class EventsCalendarTest : public ::testing::Test {
 protected:
  ~EventsCalendarTest() override {
    // The configuration is shared by the process, so the folder setting is cleared before another
    // test starts its game.
    engine::Config::instance().clear();
    // With an error code, remove_all reports a failed removal there instead of throwing
    // filesystem_error out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    engine::Log::set_echo(true);
  }
  // Each world's one season from `start` to `end` days from now (no line for a world left out).
  struct Season {
    // Also names the schedule file: "BugsWorld" is written to BugsWorld.txt.
    const char* world;
    // Negative days lie in the past and fractions are allowed: -1 is yesterday, 0.5 is twelve
    // hours ahead.
    double start;
    double end;
  };
  // The files and the setting must be in place before StartGame. A failed ASSERT only leaves this
  // function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
  void Start(const std::vector<Season>& seasons) {
    engine::Log::set_echo(false);
    fs::create_directories(folder);
    const double now = static_cast<double>(std::time(nullptr));
    for (const Season& s : seasons)
      std::ofstream(folder / (std::string(s.world) + ".txt"))
          << "s1," << Date(now + s.start * Day) << "," << Date(now + s.end * Day) << "\n";
    engine::Config::instance().load_text(R"({"SeasonSchedulesFolder": ")" + folder.string() + R"("})");
    ASSERT_TRUE(game.StartGame());
    ASSERT_TRUE(game.RunUntil([] { return GameEventSystem::IsGameEventSystemInited(); }, 600));
    game.Seconds(1);
    worldscreen::CloseAll(game);
  }
  EventsCalendarPopup* Shown() { return worldscreen::Shown<EventsCalendarPopup>(game); }
  // Reads the cards in the order the popup shows them, which is what the sorting is judged by.
  static std::vector<TypeGameEvent> Order(const EventsCalendarPopup& popup) {
    std::vector<TypeGameEvent> order;
    for (const EventCalendarItem* item : popup.Shown()) order.push_back(item->typeEvent);
    return order;
  }
  // eventItems is indexed by the event type's value, so a card is found wherever the sorting has
  // put it.
  static EventCalendarItem& Card(EventsCalendarPopup& popup, TypeGameEvent type) {
    return *popup.eventItems[static_cast<std::size_t>(type)];
  }
  SpaceMap* OpenMap() {
    GuiController* gui = GuiController::Instance();
    gui->OpenSpaceScreen(true);
    auto* map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
    // Waits until both flags are down, so that clicks can reach the map. If the cast failed, the
    // condition stays false and the null goes back to the caller, which asserts on it.
    game.RunUntil([&] { return map && !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240);
    game.Seconds(0.4);
    return map;
  }
  void Keep(const char* name) { worldscreen::Keep(game, name); }

  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("glimmora-calendar-" + std::to_string(::getpid()));
  GameDriver game;
};

TEST_F(EventsCalendarTest, TheMapsButtonOpensTheCardsSortedByStartAndJoinClosesItBeforeTheMapScrolls) {
  ASSERT_NO_FATAL_FAILURE(Start({{"WorldOfRaptors", 5, 12}, {"BugsWorld", -1, 3}}));
  // Checked before the calendar is opened, so that the flag found set further down must come from
  // that opening.
  ASSERT_FALSE(PlayerData::DataStatistic->GetData().FirstSeenEventCalendar);
  SpaceMap* map = OpenMap();
  ASSERT_NE(map, nullptr);
  engine::GameObject* button = game.Find("EventCorner/EventsCalendar");
  ASSERT_NE(button, nullptr);
  // Puts the button in the middle of the view at once, with a duration of 0; the step lets the
  // move take effect before the click.
  map->ScrollToPosition({button->transform().position().x, button->transform().position().y}, 0);
  game.Step();
  ASSERT_TRUE(game.Click(button));
  EventsCalendarPopup* popup = Shown();
  ASSERT_NE(popup, nullptr);
  Keep("events-calendar.png");
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().FirstSeenEventCalendar);

  // Bugs runs and started first; the raptors come; Ocean and Avian have no schedule and go last, in their order.
  EXPECT_EQ(Order(*popup), (std::vector<TypeGameEvent>{TypeGameEvent::BugsWorld, TypeGameEvent::WorldOfRaptors,
                                                       TypeGameEvent::Ocean, TypeGameEvent::Avian}));
  EventCalendarItem& bugs = Card(*popup, TypeGameEvent::BugsWorld);
  EXPECT_TRUE(bugs.EventIsActive());
  EXPECT_TRUE(bugs.activeState->active_self());
  EXPECT_EQ(bugs.itemRect->size().y, EventCalendarItem::ActiveSize.y);
  const double now = TimeController::Instance().GetCurrentTime();
  // The expected text is rebuilt from the card's own end and the game's clock, since time has
  // passed since Start wrote the three days.
  EXPECT_EQ(bugs.endTimerText->text,
            Localizator::Translate("EventsCalendarPopup.EndText") + " " +
                GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(bugs.TimeEndEvent() - now));
  EventCalendarItem& raptors = Card(*popup, TypeGameEvent::WorldOfRaptors);
  EXPECT_FALSE(raptors.EventIsActive());
  EXPECT_EQ(raptors.itemRect->size().y, EventCalendarItem::InactiveSize.y);
  EXPECT_TRUE(raptors.startTimerText->game_object()->active_self());
  EXPECT_EQ(raptors.startTimerText->text,
            Localizator::Translate("EventsCalendarPopup.StartText") + " " +
                GameHelper::GetTimeStringLikeDayHoursMinutesSeconds(raptors.TimeStartEvent() - now))
      << "the first card of the list keeps the detailed time";
  // No file was written for Ocean, so its card hides the start timer and holds the NoStart marker
  // instead of a date.
  EventCalendarItem& ocean = Card(*popup, TypeGameEvent::Ocean);
  EXPECT_FALSE(ocean.startTimerText->game_object()->active_self());
  EXPECT_EQ(ocean.TimeStartEvent(), EventCalendarItem::NoStart);

  // Join: the calendar closes and the map brings the event corner into view.
  map->ScrollToPosition({0, 0}, 0);
  game.Step();
  engine::GameObject* corner = game.Find("EventCorner");
  ASSERT_NE(corner, nullptr);
  const engine::Vector2 middle = GameDriver::ScreenSize() * 0.5f;
  // Distance on the screen from the corner's centre to the middle of the view. It is measured
  // afresh at each call, so the same lambda serves before and after the scroll.
  auto away = [&] {
    const engine::Vector2 at = GameDriver::CentreOf(*corner);
    return std::hypot(at.x - middle.x, at.y - middle.y);
  };
  const float before = away();
  ASSERT_TRUE(game.Click(game.InPopup<EventsCalendarPopup>("BugsWorld/Active/Join")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<EventsCalendarPopup>(), nullptr);
  // Asks for a clear move and not mere drift: from 400 away, the corner must come nearer than 350.
  EXPECT_LT(away(), before - 50) << "scrolled toward the event corner";
}

TEST_F(EventsCalendarTest, CardsStartingTogetherKeepTheirOrderAndJoinClosesFirst) {
  ASSERT_NO_FATAL_FAILURE(Start({{"WorldOfRaptors", 2, 9}, {"BugsWorld", 2, 9}}));
  bool closedFirst = false;
  // When the callback runs, the driver may still find the popup; that it no longer accepts a back
  // press shows that its closing has begun.
  EventsCalendarPopup* popup = EventsCalendarPopup::Open([&] {
    EventsCalendarPopup* open = game.Popup<EventsCalendarPopup>();
    closedFirst = open && !open->IsAvailableForBackPressing();
  });
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(Shown(), popup);
  EXPECT_EQ(Order(*popup), (std::vector<TypeGameEvent>{TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld,
                                                       TypeGameEvent::Ocean, TypeGameEvent::Avian}));
  // The first card keeps the detailed time, the others count days.
  const double now = TimeController::Instance().GetCurrentTime();
  EventCalendarItem& bugs = Card(*popup, TypeGameEvent::BugsWorld);
  EXPECT_EQ(bugs.startTimerText->text, Localizator::Translate("EventsCalendarPopup.StartText") + " " +
                                           GameHelper::GetTimeStringLikeDay(bugs.TimeStartEvent() - now));
  // Both seasons start at the same moment, so the texts can differ only by format: detailed on the
  // first card, days on the second.
  EXPECT_NE(Card(*popup, TypeGameEvent::WorldOfRaptors).startTimerText->text, bugs.startTimerText->text);
  popup->Close();
  game.Seconds(1);
  // A second opening leaves the flag set.
  popup = EventsCalendarPopup::Open([&] {
    EventsCalendarPopup* open = game.Popup<EventsCalendarPopup>();
    closedFirst = open && !open->IsAvailableForBackPressing();
  });
  ASSERT_EQ(Shown(), popup);
  EXPECT_TRUE(PlayerData::DataStatistic->GetData().FirstSeenEventCalendar);
  // Called on the card itself and not through a click, as the raptors' season is still two days
  // off.
  Card(*popup, TypeGameEvent::WorldOfRaptors).JoinToEvent();
  EXPECT_TRUE(closedFirst);
}

TEST_F(EventsCalendarTest, TheAsteroidsNameTheWorldWhoseSeasonComesAndCountDownToIt) {
  // No season runs: the map shows its asteroids.
  ASSERT_NO_FATAL_FAILURE(Start({{"WorldOfRaptors", -10, -3}, {"BugsWorld", 0.5, 6}}));
  SpaceMap* map = OpenMap();
  ASSERT_NE(map, nullptr);
  engine::GameObject* asteroids = game.Find("EventCorner/Asteroids");
  ASSERT_NE(asteroids, nullptr);
  ASSERT_TRUE(asteroids->active_self());
  map->ScrollToPosition({asteroids->transform().position().x, asteroids->transform().position().y}, 0);
  game.Step();
  ASSERT_TRUE(game.Click(asteroids));
  game.RunUntil([this] { return game.Popup<NextEventSeasonPopup>() != nullptr; }, 60);
  auto* popup = game.Popup<NextEventSeasonPopup>();
  ASSERT_NE(popup, nullptr);
  game.Seconds(1);
  // The raptors' season ended three days ago and the bugs' starts in half a day, so the bugs are
  // the world to announce.
  EXPECT_EQ(popup->GetWorld(), static_cast<int>(TypeGameEvent::BugsWorld));
  EXPECT_EQ(popup->title->text, Localizator::Translate("BugsEvent.Popup.AnouncementAboutNewPlanetWithTimer.Title"));
  EXPECT_EQ(popup->eventImage->sprite->texture.path(), popup->eventsSprites[1]->texture.path());
  // Just under 43200 s remain, so the two parts are hours and minutes, such as "11 h 59 m".
  EXPECT_EQ(popup->timeText->text,
            NextEventSeasonPopup::TwoPartTime(popup->GetStartDate() - TimeController::Instance().GetCurrentTime()));
  Keep("next-event-season.png");
}

TEST(NextEventSeasonTime, TwoPartsFromTheLargestUnit) {
  struct Case {
    double seconds;
    const char* text;
  };
  // The largest unit that is not zero picks the pair, and the rest is dropped without rounding.
  // 86399 s is 23 h 59 m 59 s and loses its seconds; 61.9 s gives "1 m 1 s". A whole day still
  // names its zero hours, and a negative time counts as zero.
  const Case cases[] = {
      {2 * Day + 5 * 3600 + 59, "2 d 5 h"},
      {Day, "1 d 0 h"},
      {Day - 1, "23 h 59 m"},
      {3600, "1 h 0 m"},
      {3599, "59 m 59 s"},
      {61.9, "1 m 1 s"},
      {0, "0 m 0 s"},
      {-30, "0 m 0 s"},  // the start has passed
  };
  for (const Case& c : cases) EXPECT_EQ(NextEventSeasonPopup::TwoPartTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
