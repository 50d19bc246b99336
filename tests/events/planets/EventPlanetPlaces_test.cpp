/*
 * Runs the real game and checks what the space map makes of a world's season results: the planet's
 * crown, its moons, its reaction to taps, and the nebulas beside it. The fixture starts the game
 * and finds the map, and its helpers look up planets and nebulas and bring them into view. Two
 * tests write season lists straight into the worlds' data and call the planet's Init, which turns
 * them into pictures. The last one leaves the data alone and compares the running schedule with
 * the map and the calendar popup.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/time/TimeController.h"
#include "events/calendar/EventCalendarItem.h"
#include "events/calendar/EventsCalendarPopup.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonData.h"
#include "events/planets/BugHideEventPlanetAnalytic.h"
#include "events/planets/GameEventPlanet.h"
#include "events/planets/GameEventPlanetCrown.h"
#include "events/planets/GameEventPlanetMoon.h"
#include "events/planets/Nebula.h"
#include "events/world/EventDataWrapper.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapEvents.h"
#include "planets/SpaceMapServices.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

// The crown and moons of the worlds' planets on the space map: the places the player reached in earlier seasons.
namespace {

using gametest::GameDriver;
constexpr int PlacesClosed = SeasonData::Closed;
constexpr int PlacesUnrewarded = SeasonData::Unrewarded;

class EventPlanetPlacesTest : public ::testing::Test {
 protected:
  // The checks here are EXPECT because googletest's ASSERT macros return from the function, which
  // a constructor does not allow. The map can be looked up only once the game has started.
  EventPlanetPlacesTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    map = dynamic_cast<SpaceMap*>(GuiController::Instance()->GetSpaceMap());
  }
  ~EventPlanetPlacesTest() override { engine::Log::set_echo(true); }

  // Returns null both when the zone has no planet of this type and when the planet found is not a
  // GameEventPlanet.
  GameEventPlanet* Planet(TypeGameEvent type) {
    for (IGameEventPlanet* planet : map->gameEventPlanetsZone->GetPlanets())
      if (planet->GetTypeGameEvent() == static_cast<int>(type)) return dynamic_cast<GameEventPlanet*>(planet);
    return nullptr;
  }
  // The world's past seasons, one a rank (places minus one), and its running one unrewarded.
  static void Ranks(TypeGameEvent type, const std::vector<int>& ranks) {
    // This is the world's own list, not a copy, so the next planet Init reads what is written
    // here. Ids count up from 0 in list order: ranks {4, 1} give season 0 with rank 4, season 1
    // with rank 1, and season 2 unrewarded.
    std::vector<SeasonData>& seasons = *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type)->GetSeasonDatas();
    seasons.clear();
    int id = 0;
    for (int rank : ranks) seasons.push_back({0, id++, rank, 500});
    seasons.push_back({0, id, PlacesUnrewarded, 0});
  }
  // Waits until IsBlocked and IsResourcesLoaded are both false, then gives the map a moment to
  // settle. A failed ASSERT leaves this helper, not the test that called it.
  void OpenMap() {
    GuiController::Instance()->OpenSpaceScreen(true);
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240));
    game.Seconds(0.4);
  }
  void ScrollToEvents() {
    const engine::Vector3 p = map->gameEventPlanetsZone->transform()->position();
    map->ScrollToPosition({p.x, p.y}, 0);
    game.Step();
  }
  void ScrollTo(engine::GameObject& object) {
    const engine::Vector3 p = object.transform().position();
    map->ScrollToPosition({p.x, p.y}, 0);
    game.Step();
  }
  // Entries of the list can be empty, so they are tested before use. The result is null when the
  // world has no nebula.
  Nebula* NebulaOf(TypeGameEvent type) {
    for (const auto& nebula : map->game_object()->get_component<BugHideEventPlanetAnalytic>()->nebulas)
      if (nebula && nebula->GetGameEventType() == type) return nebula.get();
    return nullptr;
  }
  // An image without a sprite gives an empty string, so callers can compare pictures without
  // testing for one first.
  static std::string Picture(const engine::ui::Image& image) {
    return image.sprite ? image.sprite->texture.path() : std::string();
  }
  // Keeps one entry for each slot of GetMoons, blank where the moon is missing or switched off, so
  // a hidden moon still shows up as a difference in a comparison.
  static std::vector<std::string> MoonPictures(const GameEventPlanetMoon& moon) {
    std::vector<std::string> out;
    for (const auto& m : moon.GetMoons()) out.push_back(m && m->game_object()->active_self() ? Picture(*m) : "");
    return out;
  }

  GameDriver game;
  SpaceMap* map = nullptr;
};

TEST_F(EventPlanetPlacesTest, EveryWorldsPlanetWearsTheCrownOfItsBestPlaceAndAMoonPerSeasonInTheTopTen) {
  const std::string crownArt = "planets/crown-", moonArt = "planets/moon-";
  struct Case {
    std::vector<int> ranks;
    int crown;                       // the crown's picture, -1: no crown
    std::vector<std::string> moons;  // the moons' pictures in season order
  };
  // Ranks count from 0, so rank 3 is fourth place: no crown, but a moon with the shared picture 3.
  // In {4, 1, Closed, 12, 0} the best rank is 0, which picks crown 0, while Closed and 12 lie
  // outside the top ten and leave no entry. In {2, 9, 10} rank 9 is tenth place and has a moon,
  // and rank 10 has none.
  const Case cases[] = {
      {{}, -1, {}},
      {{PlacesClosed}, -1, {}},
      {{3}, -1, {"moon-3"}},
      {{4, 1, PlacesClosed, 12, 0}, 0, {"moon-3", "moon-1", "moon-0"}},
      {{2, 9, 10}, 2, {"moon-2", "moon-3"}},
  };
  for (TypeGameEvent type : GameEventSystem::GetAvailableGameEvents()) {
    GameEventPlanet* planet = Planet(type);
    ASSERT_NE(planet, nullptr) << TypeGameEventName(type);
    ASSERT_TRUE(planet->crown && planet->moon);
    for (const Case& c : cases) {
      SCOPED_TRACE(fmt::format("{} {}", TypeGameEventName(type), fmt::join(c.ranks, ",")));
      Ranks(type, c.ranks);
      // A season's reward ends with the planet's Init.
      planet->Init();
      EXPECT_EQ(planet->crown->game_object()->active_self(), c.crown >= 0);
      if (c.crown >= 0) {
        const std::string shown = Picture(*planet->crown->crownImage);
        EXPECT_NE(shown.find(crownArt + std::to_string(c.crown)), std::string::npos) << shown;
      }
      std::vector<std::string> moons;
      for (const std::string& picture : MoonPictures(*planet->moon)) {
        const std::size_t at = picture.find(moonArt);
        // Cuts the path down to the moon's short name. "planets/moon-" has 13 characters, so
        // stepping back 5 from its end lands on "moon-", and 6 characters take in the digit, as in
        // "moon-3". A path that does not match is kept whole, so that a failure prints it.
        moons.push_back(at == std::string::npos ? picture : picture.substr(at + moonArt.size() - 5, 6));
      }
      EXPECT_EQ(moons, c.moons);
    }
  }
}

TEST_F(EventPlanetPlacesTest, ACrownedPlanetWithItsMoonsStillOpensItsWorldOnATap) {
  std::vector<int> opened;
  // The test hears the chosen planets instead of the worlds.
  SpaceMapEvents::EventPlanetChosenEvent.clear();
  SpaceMapEvents::EventPlanetChosenEvent.add([&](int world, std::function<void()>) { opened.push_back(world); });
  const std::vector<TypeGameEvent> worlds = GameEventSystem::GetAvailableGameEvents();
  // All four ranks are within the top ten, so each season earns a moon, which the size check below
  // counts on. The running season that Ranks adds has none.
  for (TypeGameEvent type : worlds) Ranks(type, {0, 1, 2, 5});
  OpenMap();
  ScrollToEvents();
  for (TypeGameEvent type : worlds) Planet(type)->Init();
  // The moons grow and start circling, over the planets and behind them.
  game.Seconds(6);
  gametest::KeepShot(game.Screenshot(), "event-planets-crowned.png");

  GameEventPlanet* ocean = Planet(TypeGameEvent::Ocean);
  ASSERT_NE(ocean, nullptr);
  ASSERT_TRUE(ocean->game_object()->active_self()) << "Ocean's season runs";
  ASSERT_EQ(MoonPictures(*ocean->moon).size(), 4u);
  const engine::Transform& first = *ocean->moon->GetMoons()[0]->transform();
  EXPECT_EQ(first.local_scale().x, 1) << "grown";
  EXPECT_GT(first.local_position().x, 0) << "on its way from the planet's left to its right";
  // A moon passing in front of the planet lets the tap through to it.
  engine::GameObject* inFront = nullptr;
  // GetOrbiterOver runs parallel to GetMoons and tells which moons are in front at this moment.
  // Those not yet at full scale are skipped, and the last match is the one tapped.
  for (std::size_t i = 0; i < ocean->moon->GetMoons().size(); ++i)
    if (ocean->moon->GetOrbiterOver()[i] && ocean->moon->GetMoons()[i]->transform()->local_scale().x == 1)
      inFront = ocean->moon->GetMoons()[i]->game_object();
  ASSERT_NE(inFront, nullptr);
  // The click is aimed at the moon, yet the planet's world must open, and exactly once.
  ASSERT_TRUE(game.Click(inFront));
  EXPECT_EQ(opened, std::vector<int>{static_cast<int>(TypeGameEvent::Ocean)});
}

TEST_F(EventPlanetPlacesTest, TheMapShowsTheRunningWorldsAndEveryNebulaWhileTheCalendarCountsDownToAvian) {
  // The map is opened after Ocean's season has begun, since the cases below expect its planet to
  // be showing.
  ASSERT_TRUE(game.RunUntil([] { return GameEventSystem::IsGameEventInProgress(TypeGameEvent::Ocean); }, 600));
  OpenMap();
  ScrollToEvents();
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "event-planets-four-worlds.png");
  struct Case {
    TypeGameEvent world;
    bool runs;
  };
  for (const Case& c : {Case{TypeGameEvent::WorldOfRaptors, true}, Case{TypeGameEvent::BugsWorld, true},
                        Case{TypeGameEvent::Ocean, true}, Case{TypeGameEvent::Avian, false}}) {
    SCOPED_TRACE(TypeGameEventName(c.world));
    GameEventPlanet* planet = Planet(c.world);
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ(planet->game_object()->active_self(), c.runs) << "Avian's season is still to come";
    if (c.runs) {
      EXPECT_EQ(planet->GetState(), TypeGameEventPlanetState::InProgress);
    }
    // The nebula's object stays active whether or not its world runs. What changes is its visible
    // state and its opacity, 1 for a running world and 0.68 for Avian.
    Nebula* nebula = NebulaOf(c.world);
    ASSERT_NE(nebula, nullptr);
    EXPECT_TRUE(nebula->game_object()->active_self());
    EXPECT_EQ(nebula->GetStateOfVisible(), c.runs);
    EXPECT_EQ(nebula->nebulaImage->color.a, c.runs ? 1.f : 0.68f);
  }
  ScrollTo(*NebulaOf(TypeGameEvent::Ocean)->game_object());
  game.Seconds(0.3);
  gametest::KeepShot(game.Screenshot(), "event-nebula-ocean.png");

  engine::GameObject* button = game.Find("EventCorner/EventsCalendar");
  ASSERT_NE(button, nullptr);
  ScrollTo(*button);
  ASSERT_TRUE(game.Click(button));
  // The popup does not exist until the click has been handled, so the pointer is fetched anew at
  // each poll. The wait ends once the popup also accepts the back button.
  EventsCalendarPopup* popup = nullptr;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        popup = game.Popup<EventsCalendarPopup>();
        return popup && popup->IsAvailableForBackPressing();
      },
      240));
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "events-calendar-four-worlds.png");
  // Items are picked by the number of the world's enum value, so the popup's list must keep the
  // order of the enum.
  EventCalendarItem& avian = *popup->eventItems[static_cast<std::size_t>(TypeGameEvent::Avian)];
  EXPECT_FALSE(avian.EventIsActive());
  // The start must lie between 3 days and 3 days, 5 hours and 1 minute ahead, that is between
  // 259200 and 277260 seconds. The margin leaves room for the game time the test has already used.
  const double left = avian.TimeStartEvent() - TimeController::Instance().GetCurrentTime();
  EXPECT_GT(left, 3 * 86400.0);
  EXPECT_LT(left, 3 * 86400.0 + 5 * 3600 + 60);
  ASSERT_TRUE(avian.startTimerText->game_object()->active_self());
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // text begins with the translated words. The countdown after them changes and is not compared.
  EXPECT_EQ(avian.startTimerText->text.rfind(Localizator::Translate("EventsCalendarPopup.StartText"), 0), 0u)
      << avian.startTimerText->text;
}

}  // namespace
