/*
 * Plays through the event planets and nebulas on the space map: which state a planet shows as its
 * seasons start, end and get rewarded, what taps and drags do, and how texts, crowns, moons and
 * countdowns are worked out. The base fixture writes the config and any schedule files, starts the
 * game, and then sets the clock. A typical test changes the clock, the season list or the score
 * and calls Init or Refresh, because the planet and nebula are expected to show the change after
 * that call. Service answers and map events are swapped for recorders where a test needs to see
 * what was requested. The countdown tests at the end need no game.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerData.h"
#include "core/planets/PlanetsDB.h"
#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"
#include "economy/Balance.h"
#include "engine/core/Time.h"
#include "engine/services/Config.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonManagersController.h"
#include "events/planets/BugHideEventPlanetAnalytic.h"
#include "events/planets/CurrentSeasonText.h"
#include "events/planets/GameEventPlanet.h"
#include "events/planets/GameEventPlanetCrown.h"
#include "events/planets/GameEventPlanetMoon.h"
#include "events/planets/GameEventTimer.h"
#include "events/planets/Nebula.h"
#include "events/planets/SeasonSoonText.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/info/EventPlanetAnouncementPopup.h"
#include "events/world/info/EventRewardPlanetLockedPopup.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapEvents.h"
#include "planets/SpaceMapServices.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

// The event worlds' planets and nebulas on the space map of the running game.
namespace {

using gametest::GameDriver;

// 18.8.2019 at midnight UTC, while the test schedules' last season runs until 30.8.2019.
constexpr double Now = 1566086400;
// Each line holds a season's name, start and end, with dates as day.month.year. A season ends on
// the day the next one starts, so there are no gaps. Seasons are known by their position from 0,
// so S4 has id 4 and is the one running at Now.
const char* const FiveSeasons =
    "S0,1.7.2019,8.7.2019\nS1,8.7.2019,15.7.2019\nS2,15.7.2019,22.7.2019\nS3,22.7.2019,1.8.2019\nS4,1.8.2019,30.8.2019";

// Order matters during setup: the config is in place before the game starts, and the clock moves
// after the season managers are ready.
class EventPlanetsTest : public ::testing::Test {
 protected:
  // `raptorSchedule`: the raptor world's schedule file (BugsWorld's is FiveSeasons), the clock set to Now once the
  // game runs; none: the built-in server's own schedules on its own clock.
  explicit EventPlanetsTest(bool signedOut = false, const char* raptorSchedule = nullptr,
                            GameDriver::Options options = {})
      : game(options) {
    // Log output stays off unless the environment variable EVENT_PLANETS_LOG is set, whatever its
    // value.
    engine::Log::set_echo(std::getenv("EVENT_PLANETS_LOG") != nullptr);
    nlohmann::json config = nlohmann::json::object();
    if (signedOut) config["GamesServicesSignedOut"] = true;
    if (raptorSchedule) {
      // The folder sits beside the game's data folder and takes its name from it, so a data folder
      // "x" gives "x-schedules". The two stay apart, and the destructor has to remove this one
      // itself.
      const std::filesystem::path folder =
          game.DataFolder().parent_path() / (game.DataFolder().filename().string() + "-schedules");
      std::filesystem::create_directories(folder);
      // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
      // file before the game starts.
      std::ofstream(folder / "WorldOfRaptors.txt") << raptorSchedule;
      std::ofstream(folder / "BugsWorld.txt") << FiveSeasons;
      config["SeasonSchedulesFolder"] = folder.string();
      schedules = folder;
    }
    engine::Config::instance().load_text(config.dump());
    EXPECT_TRUE(game.StartGame());
    gui = GuiController::Instance();
    map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
    if (raptorSchedule) {
      // Every season manager has to be initialised before the clock is moved, so that the
      // schedules are loaded before a test relies on Now.
      EXPECT_TRUE(game.RunUntil([] {
        return GameEventSystem::GetSeasonManagersController().GetInitedManagers() ==
               GameEventSystem::GetSeasonManagersController().GetManagersCount();
      }));
      SetNow(Now);
    }
  }
  // The config and the log setting are global and would carry over into the next test. Passing an
  // error code keeps a failed removal from throwing out of the destructor.
  ~EventPlanetsTest() override {
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
    std::error_code ignored;
    if (!schedules.empty()) std::filesystem::remove_all(schedules, ignored);
  }

  // Null means that the zone has no planet of this type or that it is not a GameEventPlanet.
  GameEventPlanet* Planet(TypeGameEvent type) {
    for (IGameEventPlanet* planet : map->gameEventPlanetsZone->GetPlanets())
      if (planet->GetTypeGameEvent() == static_cast<int>(type)) return dynamic_cast<GameEventPlanet*>(planet);
    return nullptr;
  }
  BugHideEventPlanetAnalytic* Check() { return map->game_object()->get_component<BugHideEventPlanetAnalytic>(); }
  // Goes through the list kept by the map's check component and skips empty entries. Returns null
  // when the world has no nebula.
  Nebula* NebulaOf(TypeGameEvent type) {
    for (const auto& nebula : Check()->nebulas)
      if (nebula && nebula->GetGameEventType() == type) return nebula.get();
    return nullptr;
  }
  // A reference to the game's own data, so changes made through it count at the next Init or
  // Refresh.
  static EventDataWrapper& World(TypeGameEvent type) {
    return *GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  }
  static void SetNow(double now) { TimeController::Instance().HardSetSyncTime(now); }
  // Replaces the whole list. An empty one stands for a player who has joined no season of this
  // world.
  static void Seasons(TypeGameEvent type, std::vector<SeasonData> seasons) {
    *World(type).GetSeasonDatas() = std::move(seasons);
  }

  // Null means that no such popup exists at the time of the call. The wait covers only a popup
  // that is already there, until it accepts the back button.
  template <class P>
  P* WaitOpen() {
    P* popup = game.Popup<P>();
    if (popup) game.RunUntil([popup] { return popup->IsAvailableForBackPressing(); }, 120);
    return popup;
  }
  // Waits for IsBlocked and IsResourcesLoaded to be false together, then lets the map settle. Taps
  // and scrolling in the tests come after this.
  void OpenMap() {
    gui->OpenSpaceScreen(true);
    ASSERT_TRUE(game.RunUntil([&] { return !map->IsBlocked() && !map->IsResourcesLoaded(); }, 240));
    game.Seconds(0.4);
  }
  void ScrollToEvents() {
    const engine::Vector3 p = map->gameEventPlanetsZone->transform()->position();
    map->ScrollToPosition({p.x, p.y}, 0);
    game.Step();
  }
  // Only the answers a test replaces; the game's own wiring for the rest.
  template <class F>
  void Replace(F&& change) {
    // Takes the current set of answers, lets the caller edit it and puts the whole set back, so
    // answers the caller leaves alone keep working.
    SpaceMapServiceAnswers answers = SpaceMapServices::Get();
    change(answers);
    SpaceMapServices::Set(std::move(answers));
  }
  void Shot(const char* name) { gametest::KeepShot(game.Screenshot(), name); }

  GameDriver game;
  GuiController* gui = nullptr;
  SpaceMap* map = nullptr;
  // Stays empty unless the test brought its own schedules, and the destructor uses that to tell
  // whether there is a folder to remove.
  std::filesystem::path schedules;
};

// 1.6.2019, before the five seasons; 5.9.2019, after them.
constexpr double BeforeSeasons = 1559347200, AfterSeasons = 1567641600;

// Both worlds on the five weekly seasons of the test schedule, on the test's clock.
class ScheduledPlanetsTest : public EventPlanetsTest {
 protected:
  // A derived fixture can pass another schedule for the raptor world, while BugsWorld keeps
  // FiveSeasons.
  explicit ScheduledPlanetsTest(const char* raptorSchedule = FiveSeasons) : EventPlanetsTest(false, raptorSchedule) {}
};

TEST_F(EventPlanetsTest, BothWorldsShowTheirRunningSeasonWithItsCountdownAndTheirNebulas) {
  SynchronizedTime::IsTimeSynced = true;
  OpenMap();
  ScrollToEvents();
  ASSERT_EQ(map->gameEventPlanetsZone->GetPlanets().size(), GameEventSystem::GetAvailableGameEvents().size());
  for (TypeGameEvent type : {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld}) {
    SCOPED_TRACE(TypeGameEventName(type));
    GameEventPlanet* planet = Planet(type);
    ASSERT_NE(planet, nullptr);
    EXPECT_TRUE(planet->game_object()->active_self());
    EXPECT_EQ(planet->GetState(), TypeGameEventPlanetState::InProgress);
    // The built-in schedules move with the clock, so the expected texts are worked out from the
    // running season instead of being written down. Ids count from 0 and the text from 1, so id 4
    // reads "Season 5".
    const SeasonInfo* actual = GameEventSystem::GetSeasonManager(type)->GetActualSeason();
    ASSERT_NE(actual, nullptr);
    auto* season = planet->progressState->transform().find("Season")->game_object()->get_component<engine::Text>();
    EXPECT_EQ(season->get_text(), "Season " + std::to_string(actual->Id + 1));
    auto* timer = planet->progressState->transform().find("Timer/Text")->game_object()->get_component<engine::Text>();
    EXPECT_EQ(timer->get_text(),
              GameEventTimer::FormatTimeLeft(actual->EndDate - TimeController::Instance().GetCurrentTime()));
  }
  EXPECT_FALSE(map->gameEventPlanetsZone->IsAsteroidsShown());
  EXPECT_EQ(NebulaOf(TypeGameEvent::WorldOfRaptors)->planetId, 7);
  EXPECT_EQ(NebulaOf(TypeGameEvent::BugsWorld)->planetId, 5);
  // With both worlds running, both nebulas must report the visible state, and the map's own nebula
  // must be gone.
  for (TypeGameEvent type : {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld})
    EXPECT_TRUE(NebulaOf(type)->GetStateOfVisible()) << "the world runs";
  EXPECT_EQ(game.Find("Content/Nebula"), nullptr) << "the map's own nebula gave way";
  EXPECT_EQ(PlayerData::DataStatistic->GetData().HideEventPlanetBug_bugCatch, 0) << "no planet hidden";
  Shot("space-map-event-planets.png");
  const engine::Vector3 nebula = NebulaOf(TypeGameEvent::WorldOfRaptors)->transform()->position();
  map->ScrollToPosition({nebula.x, nebula.y}, 0);
  game.Step();
  Shot("space-map-event-nebulas.png");
}

TEST_F(EventPlanetsTest, ATapOnAPlanetOpensItsWorldButADragOfTheMapDoesNot) {
  std::vector<int> opened;
  // The test hears the chosen planets instead of the worlds.
  SpaceMapEvents::EventPlanetChosenEvent.clear();
  SpaceMapEvents::EventPlanetChosenEvent.add([&](int world, std::function<void()>) { opened.push_back(world); });
  OpenMap();
  ScrollToEvents();
  // The tappable part is the child named "Planet", not the root object that carries the component.
  engine::GameObject* bugs = Planet(TypeGameEvent::BugsWorld)->transform()->find("Planet")->game_object();
  // A drag starting on the planet scrolls the map.
  const engine::Vector2 screen = GameDriver::ScreenSize();
  const engine::Vector2 from = GameDriver::CentreOf(*bugs);
  // The input script works in a space of 540 by 960, so screen pixels are scaled to it. On a
  // screen of 1080 by 1920, the point (540, 960) becomes (270, 480).
  const engine::Vector2 at{from.x * 540 / screen.x, from.y * 960 / screen.y};
  // The drag is scheduled 0.05 seconds ahead of the engine's clock, so that its start is not
  // already past when the script is read. It moves straight along y by 150 script units.
  game.PlayScript(fmt::format("{} drag {} {} {} {} 0.3\n", engine::Time::time() + 0.05, at.x, at.y, at.x, at.y + 150));
  game.Seconds(1);
  EXPECT_TRUE(opened.empty());

  // The drag has moved the map, so the planets are brought back into view before the tap.
  ScrollToEvents();
  ASSERT_TRUE(game.Click(bugs));
  // The numbers are the worlds' enum values, 1 for BugsWorld and 0 for WorldOfRaptors. The list
  // keeps the order of the taps.
  EXPECT_EQ(opened, std::vector<int>{1});
  game.Seconds(0.5);
  ASSERT_TRUE(game.Click(Planet(TypeGameEvent::WorldOfRaptors)->transform()->find("Planet")->game_object()));
  EXPECT_EQ(opened, (std::vector<int>{1, 0}));
}

TEST_F(EventPlanetsTest, AReleaseThatMovedMoreThanTheSquareRootOfSixtyInItsLastFrameIsNoTap) {
  OpenMap();
  GameEventPlanet* planet = Planet(TypeGameEvent::WorldOfRaptors);
  int clicks = 0;
  planet->OnClickEvent().add([&] { ++clicks; });
  // The limit is on the squared length of the last move, 60. (6, 4.8989) gives 36 + 23.9992 =
  // 59.9992 and still taps, as does 7.74 along one axis with 59.91. 7.75 gives 60.06 and (6, 6)
  // gives 72, so both count as drags.
  const struct {
    engine::Vector2 delta;
    bool tap;
  } cases[] = {{{0, 0}, true}, {{6, 4.8989f}, true}, {{0, -7.74f}, true}, {{7.75f, 0}, false}, {{6, 6}, false}};
  for (const auto& c : cases) {
    // The event is built by hand and handed straight to the planet, which gives exact control over
    // the move, something simulated input could not promise.
    engine::PointerEventData data;
    data.delta = c.delta;
    data.press_position = {100, 100};
    data.position = data.press_position + c.delta;
    const int before = clicks;
    planet->on_pointer_click(data);
    EXPECT_EQ(clicks - before, c.tap ? 1 : 0) << c.delta.x << ", " << c.delta.y;
  }
}

TEST_F(ScheduledPlanetsTest, APlanetFollowsItsSeasonsAndAsksForAnOlderRewardFirst) {
  std::vector<int> rewarded;
  // Records which world was asked for and leaves the completion callback uncalled, so the reward
  // stays pending. A planet that asked again at later steps would add further entries.
  Replace([&](SpaceMapServiceAnswers& a) {
    a.RewardSeason = [&](int world, std::function<void()>) { rewarded.push_back(world); };
  });
  OpenMap();
  const TypeGameEvent raptors = TypeGameEvent::WorldOfRaptors;
  GameEventPlanet* planet = Planet(raptors);
  ASSERT_NE(planet, nullptr);
  struct Case {
    const char* name;
    double now;
    std::vector<SeasonData> seasons;
    bool shown;
    TypeGameEventPlanetState state;
    int rewards;
  };
  // Season entries hold the id second and the rank third, with -1 for a season not yet rewarded.
  // An unrewarded season 3 turns the planet to Finished while season 4 runs, and it waits for a
  // tap. When no season runs, the planet hides and asks for the outstanding reward by itself. A
  // rank of 4 counts as rewarded, so nothing is asked.
  const Case cases[] = {
      {"season 4 runs", Now, {}, true, TypeGameEventPlanetState::InProgress, 0},
      {"joined season 4", Now, {{0, 4, -1, 10}}, true, TypeGameEventPlanetState::InProgress, 0},
      {"season 3 unrewarded", Now, {{0, 3, -1, 50}, {0, 4, -1, 10}}, true, TypeGameEventPlanetState::Finished, 0},
      {"season 4 ended, not rewarded", AfterSeasons, {{0, 4, -1, 50}}, false, TypeGameEventPlanetState::Finished, 1},
      {"season 4 ended, rewarded", AfterSeasons, {{0, 4, 4, 50}}, false, TypeGameEventPlanetState::Finished, 0},
      {"no season yet", BeforeSeasons, {}, false, TypeGameEventPlanetState::Finished, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One planet goes through all the cases, so the record is emptied before Init, which may
    // already ask for a reward.
    rewarded.clear();
    SetNow(c.now);
    Seasons(raptors, c.seasons);
    planet->Init();
    game.Frames(5);
    EXPECT_EQ(planet->game_object()->active_self(), c.shown);
    EXPECT_EQ(planet->GetStateOfVisible(), c.shown);
    // A hidden planet's state is not compared, so the state listed in those rows has no effect.
    if (c.shown) {
      EXPECT_EQ(planet->GetState(), c.state);
    }
    // The parentheses build a list of c.rewards entries, each 0, the number of the raptor world.
    // One reward gives {0} and none gives an empty list.
    EXPECT_EQ(rewarded, std::vector<int>(c.rewards, 0)) << "asked once, not at every step";
  }
  // The last case left the world without seasons, and looking one up gives null instead of adding
  // it.
  EXPECT_EQ(World(raptors).GetSeasonData(3), nullptr);
}

class ScheduleWithoutSeasonThreeTest : public ScheduledPlanetsTest {
 protected:
  // This schedule has ids 0 and 1 alone, and S1 covers Now. A player's season 3 therefore has no
  // entry, although a season is running.
  ScheduleWithoutSeasonThreeTest() : ScheduledPlanetsTest("S0,1.7.2019,8.7.2019\nS1,1.8.2019,30.8.2019") {}
};

TEST_F(ScheduleWithoutSeasonThreeTest, AnUnrewardedSeasonTheScheduleNoLongerListsIsClosedWithoutReward) {
  const TypeGameEvent raptors = TypeGameEvent::WorldOfRaptors;
  // The player's data still holds season 3 as unrewarded. Init has to settle it, otherwise the
  // planet would stay Finished instead of showing the running season.
  Seasons(raptors, {{0, 3, -1, 50}});
  OpenMap();
  GameEventPlanet* planet = Planet(raptors);
  planet->Init();
  EXPECT_TRUE(planet->game_object()->active_self());
  EXPECT_EQ(planet->GetState(), TypeGameEventPlanetState::InProgress);
  // The entry stays in the list and only its rank changes to Closed, which takes it out of the
  // unrewarded ones.
  ASSERT_NE(World(raptors).GetSeasonData(3), nullptr);
  EXPECT_EQ(World(raptors).GetSeasonData(3)->Rank, SeasonData::Closed);
  EXPECT_EQ(SeasonData::Closed, 2147483647);
  EXPECT_EQ(World(raptors).GetUnrewardedSeason(), nullptr);
}

TEST_F(ScheduledPlanetsTest, ATapOnAFinishedPlanetShowsItsLoadingAndCollectsTheReward) {
  // The completion callbacks are kept instead of run, so the test can look at the loading state
  // before it lets the reward finish.
  std::vector<std::function<void()>> done;
  Replace([&](SpaceMapServiceAnswers& a) {
    a.RewardSeason = [&](int, std::function<void()> onDone) { done.push_back(std::move(onDone)); };
  });
  const TypeGameEvent raptors = TypeGameEvent::WorldOfRaptors;
  Seasons(raptors, {{0, 3, -1, 50}});
  OpenMap();
  GameEventPlanet* planet = Planet(raptors);
  planet->Init();
  ScrollToEvents();
  ASSERT_EQ(planet->GetState(), TypeGameEventPlanetState::Finished);
  Shot("space-map-event-planet-finished.png");
  ASSERT_TRUE(game.Click(planet->transform()->find("Planet")->game_object()));
  ASSERT_EQ(done.size(), 1u);
  EXPECT_TRUE(planet->loadingState->active_self());
  // Rewarded: the planet reads its seasons again and shows the running one.
  World(raptors).GetSeasonData(3)->Rank = 2;
  // The new rank has to be written before this call, because the callback makes the planet read
  // its seasons again. With season 3 still at -1 it would come back as Finished.
  done.front()();
  EXPECT_FALSE(planet->loadingState->active_self());
  EXPECT_EQ(planet->GetState(), TypeGameEventPlanetState::InProgress);
}

TEST_F(ScheduledPlanetsTest, AFinishedPlanetSaysWhichSeasonComesAfterTheOneWaitingForItsReward) {
  const TypeGameEvent raptors = TypeGameEvent::WorldOfRaptors;
  Seasons(raptors, {{0, 3, -1, 50}});
  OpenMap();
  GameEventPlanet* planet = Planet(raptors);
  planet->Init();
  ScrollToEvents();
  ASSERT_EQ(planet->GetState(), TypeGameEventPlanetState::Finished);
  // A missing line gives "(none)", so the comparison fails with readable text instead of
  // dereferencing null.
  const auto textOf = [](engine::Transform* line) {
    return line ? line->game_object()->get_component<engine::Text>()->get_text() : std::string("(none)");
  };
  engine::Transform* soon = planet->finishedState->transform().find("SeasonSoon");
  ASSERT_NE(soon, nullptr);
  EXPECT_TRUE(soon->game_object()->active_in_hierarchy());
  // Season 3 awaits its reward and reads "Season 4", since texts count from 1. The one after it
  // has id 4 and reads "Season 5 soon".
  EXPECT_EQ(textOf(planet->finishedState->transform().find("Season")), "Season 4") << "the season to reward";
  EXPECT_EQ(textOf(soon), "Season 5 soon") << "the one after it";
  EXPECT_NE(soon->game_object()->get_component<SeasonSoonText>(), nullptr);
  EXPECT_EQ(planet->progressState->transform().find("SeasonSoon"), nullptr) << "a running season says no soon";
  Shot("space-map-event-planet-season-soon.png");
}

// The finished planet's lines read whole in a window of each size players have.
class FinishedPlanetScreens : public EventPlanetsTest, public ::testing::WithParamInterface<engine::Vector2> {
 protected:
  // GetParam is static and googletest sets the parameter before it builds the fixture, so the
  // window size can already be used in the base class's arguments. The five seasons are passed
  // here because ScheduledPlanetsTest takes no options.
  FinishedPlanetScreens()
      : EventPlanetsTest(false, FiveSeasons,
                         GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                             static_cast<int>(GetParam().y)}) {}
};

TEST_P(FinishedPlanetScreens, TheSeasonSoonLineSitsUnderTheRewardLineClearOfTheOtherTexts) {
  const TypeGameEvent raptors = TypeGameEvent::WorldOfRaptors;
  Seasons(raptors, {{0, 3, -1, 50}});
  OpenMap();
  GameEventPlanet* planet = Planet(raptors);
  planet->Init();
  ScrollToEvents();
  ASSERT_EQ(planet->GetState(), TypeGameEventPlanetState::Finished);
  engine::Transform* soon = planet->finishedState->transform().find("SeasonSoon");
  engine::Transform* reward = planet->finishedState->transform().find("Reward");
  ASSERT_NE(soon, nullptr);
  ASSERT_NE(reward, nullptr);
  // Screen y grows upwards here, so the top of the lower line must not rise above the bottom of
  // the reward line. One unit is allowed for rounding.
  EXPECT_LT(GameDriver::ScreenRect(*soon->game_object()).y_max(), GameDriver::ScreenRect(*reward->game_object()).y + 1);
  const auto faults = gametest::LayoutCheck::FaultsUnder(*planet->game_object());
  EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
}

// The three sizes have almost the same shape, close to 9 by 16, and differ in scale, which changes
// how texts are rounded and fitted.
INSTANTIATE_TEST_SUITE_P(Screens, FinishedPlanetScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

TEST_F(ScheduledPlanetsTest, ANebulaDimsWhileItsWorldRestsAndShowsTheRewardPlanetOnceTheScoreHasEarnedIt) {
  OpenMap();
  const TypeGameEvent raptors = TypeGameEvent::WorldOfRaptors;
  Nebula* nebula = NebulaOf(raptors);
  ASSERT_NE(nebula, nullptr);
  // 7 is the id of the planet the raptor world's nebula stands for. Sprites are compared by the
  // path of their texture.
  const auto planetSprite = ArtList::GetSprite(PlanetsDB::Current().GetPlanetByID(7).PlanetSprite);
  const auto cloudSprite = ArtList::GetSprite("planets/nebula");
  ASSERT_TRUE(planetSprite && cloudSprite);

  nebula->Refresh();
  EXPECT_TRUE(nebula->GetStateOfVisible());
  EXPECT_EQ(nebula->nebulaImage->sprite->texture.path(), cloudSprite->texture.path());
  EXPECT_EQ(nebula->nebulaImage->color.a, 1);
  EXPECT_FALSE(nebula->cloudImage->active_self());

  // Adds the full reward score, the amount at which the nebula trades its cloud picture for the
  // planet's and switches on the separate cloud image.
  World(raptors).AddScore(Balance::GetEventFullRewardScore());
  nebula->Refresh();
  EXPECT_TRUE(nebula->GetStateOfVisible());
  EXPECT_EQ(nebula->nebulaImage->sprite->texture.path(), planetSprite->texture.path()) << "the planet to win";
  EXPECT_TRUE(nebula->cloudImage->active_self());

  // The score is still in the data, but with no season running the nebula goes back to the dimmed
  // cloud picture.
  SetNow(AfterSeasons);
  nebula->Refresh();
  EXPECT_FALSE(nebula->GetStateOfVisible()) << "the season is over";
  EXPECT_EQ(nebula->nebulaImage->sprite->texture.path(), cloudSprite->texture.path());
  EXPECT_FLOAT_EQ(nebula->nebulaImage->color.a, Nebula::IdleAlpha);

  // Owned, whatever the world does.
  SetNow(Now);
  // The clock is back in a running season, so the nebula can be hidden only because the player now
  // owns planet 7. The other world's nebula belongs to a different planet and stays.
  PlayerData::DataPlanets->CreatePlanet(7);
  nebula->Refresh();
  EXPECT_FALSE(nebula->game_object()->active_self());
  EXPECT_TRUE(NebulaOf(TypeGameEvent::BugsWorld)->game_object()->active_self());
}

TEST_F(ScheduledPlanetsTest, ATapOnANebulaAnnouncesTheRewardPlanetAndItsYesShowsWhereTheWorldIsEntered) {
  OpenMap();
  const TypeGameEvent bugs = TypeGameEvent::BugsWorld;
  Nebula* nebula = NebulaOf(bugs);
  // Scrolls to the nebula before each tap, since the popup's Yes button moves the map away from
  // it. Returns whether the click went through.
  auto tapNebula = [&] {
    const engine::Vector3 at = nebula->transform()->position();
    map->ScrollToPosition({at.x, at.y}, 0);
    game.Step();
    return game.Click(nebula->game_object());
  };
  ASSERT_TRUE(tapNebula());
  ASSERT_NE(WaitOpen<EventPlanetAnouncementPopup>(), nullptr) << "the season runs, its score is short of the planet";
  // Taken before Yes is pressed, to compare with the nebula's place after the map has moved. As
  // screen y grows upwards, moving up the map makes the nebula's y smaller.
  const float nebulaOnScreen = GameDriver::CentreOf(*nebula->game_object()).y;
  ASSERT_TRUE(game.Click(game.InPopup<EventPlanetAnouncementPopup>("Yes")));
  game.Seconds(1);
  // The map moved up to the world's planet, which shows.
  const float planetOnScreen = GameDriver::CentreOf(*Planet(bugs)->game_object()).y;
  EXPECT_LT(GameDriver::CentreOf(*nebula->game_object()).y, nebulaOnScreen);
  EXPECT_GT(planetOnScreen, 0);
  EXPECT_LT(planetOnScreen, GameDriver::ScreenSize().y);

  // The score is raised between two taps on the same nebula, so the different popup can come only
  // from the score. No popup may be left open, or it could take the tap meant for the map.
  World(bugs).AddScore(Balance::GetEventFullRewardScore());
  ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120));
  ASSERT_TRUE(tapNebula());
  EXPECT_NE(WaitOpen<EventPlanetAnouncementWithTimerPopup>(), nullptr) << "the score has reached it";
  PopupSystem::Instance()->CloseAll();
  ASSERT_TRUE(game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 120));

  // The season over: the planet is locked until the next one.
  SetNow(AfterSeasons);
  // The clock alone does not redraw the nebula, so it is refreshed before the tap.
  nebula->Refresh();
  ASSERT_TRUE(tapNebula());
  EXPECT_NE(WaitOpen<EventRewardPlanetLockedPopup>(), nullptr);
  Shot("space-map-nebula-locked.png");
}

TEST_F(ScheduledPlanetsTest, TheSeasonTextsNumberTheSeasonFromOne) {
  const TypeGameEvent raptors = TypeGameEvent::WorldOfRaptors;
  // The components are put together by hand without the game's layouts, so their text handles have
  // to be set here before they are switched on again.
  auto* current = engine::GameObject::create("Texts")->add_component<CurrentSeasonText>();
  current->seasonText = engine::Handle<engine::Text>(current->game_object()->add_component<engine::Text>());
  auto* soon = engine::GameObject::create("Soon")->add_component<SeasonSoonText>();
  soon->seasonSoonText = engine::Handle<engine::Text>(soon->game_object()->add_component<engine::Text>());
  // Without joined seasons both texts go by season 4, which runs at Now. An unrewarded season 2
  // changes the first text to "Season 3" but leaves the second at "Season 5 soon". After the fifth
  // and last season the second text counts on to 6.
  const struct {
    double now;
    std::vector<SeasonData> seasons;
    const char* current;
    const char* soon;
  } cases[] = {
      {Now, {}, "Season 5", "Season 5 soon"},
      {Now, {{0, 2, -1, 10}}, "Season 3", "Season 5 soon"},
      {AfterSeasons, {}, "Season 5", "Season 6 soon"},
  };
  for (const auto& c : cases) {
    SetNow(c.now);
    Seasons(raptors, c.seasons);
    for (engine::GameObject* o : {current->game_object(), soon->game_object()}) {
      // The texts are brought up to date by switching their objects off and on, so this has to
      // follow the new clock and seasons.
      o->set_active(false);
      o->set_active(true);
    }
    EXPECT_EQ(current->seasonText->get_text(), c.current);
    EXPECT_EQ(soon->seasonSoonText->get_text(), c.soon);
  }
}

TEST_F(EventPlanetsTest, TheCrownIsForTheThreeBestPlacesAndAMoonForEachOfTheTenBest) {
  // Four different pictures, so that the texture path tells which index was chosen.
  const std::vector<std::optional<engine::Sprite>> pictures = {
      ArtList::GetSprite("planets/titan"), ArtList::GetSprite("planets/asteroid"), ArtList::GetSprite("planets/nebula"),
      ArtList::GetSprite("planets/locked")};
  auto* crownRect = engine::RectTransform::create("Crown", nullptr);
  auto* crown = crownRect->game_object()->add_component<GameEventPlanetCrown>();
  crown->crownImage = engine::Handle<engine::ui::Image>(crownRect->game_object()->add_component<engine::ui::Image>());
  crown->crownSprites = {pictures[0], pictures[1], pictures[2]};
  const struct {
    int rank;
    // The order matters: after ranks 3 and -1 have hidden the crown, rank 1 checks that it comes
    // back. IsStopped must be true exactly while the crown is hidden.
    bool shown;
  } crowns[] = {{0, true}, {2, true}, {3, false}, {-1, false}, {1, true}};
  for (const auto& c : crowns) {
    crown->SetRank(c.rank);
    EXPECT_EQ(crown->game_object()->active_self(), c.shown) << c.rank;
    EXPECT_EQ(crown->IsStopped(), !c.shown);
    if (c.shown) {
      EXPECT_EQ(crown->crownImage->sprite->texture.path(), pictures[c.rank]->texture.path());
    }
  }

  auto* parent = engine::RectTransform::create("Planet", nullptr);
  auto* moonRect = engine::RectTransform::create("Moons", parent->transform());
  auto* moons = moonRect->game_object()->add_component<GameEventPlanetMoon>();
  // The template sits beside the "Moons" object, not inside it. SetRank copies its look for the
  // moons and must leave the template itself hidden, as checked below.
  auto* moonTemplate = engine::RectTransform::create("Moon", parent->transform());
  moons->moonImage = engine::Handle<engine::ui::Image>(moonTemplate->game_object()->add_component<engine::ui::Image>());
  moons->moonTransform = engine::Handle<engine::RectTransform>(moonTemplate);
  moons->moonSprites = pictures;
  // Rank 5 is sixth place and uses picture 3, shared by the places below third within the top ten.
  // Rank 12 is outside them, yet keeps an empty slot, so positions still match the ranks passed
  // in.
  moons->SetRank({5, 12});
  ASSERT_EQ(moons->GetMoons().size(), 2u);
  ASSERT_TRUE(moons->GetMoons()[0]);
  EXPECT_EQ(moons->GetMoons()[0]->sprite->texture.path(), pictures[3]->texture.path()) << "every place below the third";
  EXPECT_FALSE(moons->GetMoons()[1]) << "place 13 has no moon";
  EXPECT_FALSE(moons->moonImage->game_object()->active_self());
  // A second call replaces the earlier moons, so the list shrinks from two slots to one.
  moons->SetRank({0});
  ASSERT_EQ(moons->GetMoons().size(), 1u);
  EXPECT_EQ(moons->GetMoons()[0]->sprite->texture.path(), pictures[0]->texture.path());
  // A new moon grows over time, and after two seconds its scale must be exactly 1.
  game.Seconds(2);
  EXPECT_EQ(moons->GetMoons()[0]->transform()->local_scale().x, 1) << "grown";
}

class SignedOutEventPlanetsTest : public EventPlanetsTest {
 protected:
  // Passing true puts GamesServicesSignedOut into the config before the game starts. The seasons
  // are those of the built-in schedules.
  SignedOutEventPlanetsTest() : EventPlanetsTest(true) {}
};

// The map's check counts the running world's planet found hidden while its nebula shows.
TEST_F(SignedOutEventPlanetsTest, APlayerSignedOutOfTheGamesServicesSeesTheAsteroidsInstead) {
  SynchronizedTime::IsTimeSynced = true;
  // An active event is needed first, since the map's check is about the planet of a running world.
  ASSERT_TRUE(GameEventSystem::GetCurrentActiveEvent().first);
  OpenMap();
  ASSERT_EQ(map->gameEventPlanetsZone->GetPlanets().size(), GameEventSystem::GetAvailableGameEvents().size());
  for (TypeGameEvent type : {TypeGameEvent::WorldOfRaptors, TypeGameEvent::BugsWorld}) {
    // The season managers are ready despite the missing sign-in, so the planets are not hidden
    // merely because schedules have yet to load.
    ASSERT_TRUE(GameEventSystem::GetSeasonManager(type)->IsInited());
    EXPECT_FALSE(Planet(type)->game_object()->active_self());
  }
  EXPECT_TRUE(map->gameEventPlanetsZone->IsAsteroidsShown());
  const PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  // The check must have counted the hidden planet once by now, and noted with 0 that the player
  // was not signed in.
  EXPECT_EQ(statistics.HideEventPlanetBug_bugCatch, 1);
  EXPECT_EQ(statistics.HideEventPlanetBug_haveAutorisation, 0);
}

TEST(GameEventTimerTest, TheCountdownShowsItsTwoLargestParts) {
  // Smaller parts are cut off, not rounded: 2 days, 5 hours and 59 minutes read "2 d 5 h", and
  // 59.9 seconds read 59. The larger part decides the units, so 86400 gives days while 86399 gives
  // "23 h 59 m". Negative times show as zero.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {2 * 86400 + 5 * 3600 + 59 * 60, "2 d 5 h"},
      {86400, "1 d 0 h"},
      {86399, "23 h 59 m"},
      {59 * 60 + 30, "59 m 30 s"},
      {3600, "1 h 0 m"},
      {59.9, "0 m 59 s"},
      {0, "0 m 0 s"},
      {-5, "0 m 0 s"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameEventTimer::FormatTimeLeft(c.seconds), c.text) << c.seconds;
}

TEST(GameEventTimerTest, ItCountsToTheStartOfASeasonToComeElseToTheEndOfTheRunningOne) {
  // With a season from 1000 to 5000, time 400 counts to the start and gives 600. At 1000 the
  // season already runs, so the count is to the end, 4000. From 5000 on the result stays 0, as it
  // does without a season or without dates.
  SeasonInfo season;
  season.StartDate = 1000;
  season.EndDate = 5000;
  EXPECT_EQ(GameEventTimer::SecondsLeft(season, 400), 600);
  EXPECT_EQ(GameEventTimer::SecondsLeft(season, 1000), 4000);
  EXPECT_EQ(GameEventTimer::SecondsLeft(season, 5000), 0);
  EXPECT_EQ(GameEventTimer::SecondsLeft(season, 9000), 0);
  EXPECT_EQ(GameEventTimer::SecondsLeft(std::nullopt, 400), 0);
  EXPECT_EQ(GameEventTimer::SecondsLeft(SeasonInfo{}, 400), 0) << "undated";
}

}  // namespace
