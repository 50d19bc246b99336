// The evolution-way choice in the real game: a tap on creature 11 or 17 next to its equal asks for the way, the
// popup offers the two races with the next creature's pictures, and its buttons (clicked as a player clicks them)
// record the choice and merge, or let the pair go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/CreaturesResourcesManager.h"
#include "core/resources/ResourcesManager.h"
#include "engine/scene2d/Camera.h"
#include "screens/popups/ChooseWayController.h"
#include "screens/popups/ChooseWayOfEvolutionPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Starts a fresh game for each test and offers helpers that place creatures, tap them and drive
// the popup. A creature lives both in the planet's saved data and on the board, so the helpers
// that add or remove creatures have to touch both.
class ChooseWayTest : public ::testing::Test {
 protected:
  ChooseWayTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  // The echo switch is shared by the whole process, so it is turned back on for the tests that
  // follow.
  ~ChooseWayTest() override { engine::Log::set_echo(true); }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  static PlanetProgressDataWrapper& Progress() { return *Planet().PlanetProgressData; }
  // Counts in the saved data, not on the board. The tests use it with the next id to see whether a
  // pair merged: two of 11 leave one of 12.
  static int SavedOf(int id) { return Planet().PlanetResourceData->GetCountCreaturesById(id); }

  // A saved creature shown on its region's board, which is the one on screen; seen before, so no popup of a new
  // creature covers the board.
  static Cat* Show(int id, float x) {
    const int region = CreaturesDB::GetCreatureInfo(id)->IdRegion;
    // Opens what is still unopened up to and including id, with six creatures to a region: 11 / 6
    // gives region 1 and 17 / 6 gives region 2. If id is already open the loop does nothing, so a
    // second call for the same pair is harmless.
    for (int seen = Progress().GetNumberOpenedCreatures(); seen <= id; ++seen)
      Progress().AddNewCreatureInRegion(seen / 6, seen);
    Planet().SetIdCurrentRegion(region);
    auto item = std::make_shared<CreatureItem>(id, region, std::make_shared<MyVector3>(x, -0.5f, 0.f), false);
    // The saved list and ShowCreature get the same item, so the board's creature has its record in
    // the data that SavedOf counts.
    Planet().GetData().PlanetResourceData.Cretures.push_back(item);
    return GameController::Instance()->catController->ShowCreature(item, false, false);
  }
  // A tap in the middle of the creature's touch circle, through the input path.
  void Tap(Cat& creature) {
    // The creature's centre is in world space while ClickAt wants a screen point, so it goes
    // through the main camera.
    const engine::Vector3 at = engine::Camera::main()->world_to_screen(creature.GetCenterPosition());
    game.ClickAt({at.x, at.y});
  }
  // Runs the game until the popup is open and accepts the back key, which is taken as the sign
  // that it is ready for input. The limit may run out with the popup open but not ready, so the
  // condition is tested again at the end and such a popup is returned as null.
  ChooseWayOfEvolutionPopup* WaitForChoice() {
    ChooseWayOfEvolutionPopup* popup = nullptr;
    game.RunUntil(
        [&] {
          popup = game.Popup<ChooseWayOfEvolutionPopup>();
          return popup && popup->IsAvailableForBackPressing();
        },
        180);
    return popup && popup->IsAvailableForBackPressing() ? popup : nullptr;
  }
  // Returns whether the click succeeded, and lets the game run a little so that the popup has
  // reacted before the caller looks at it.
  bool ClickInChoice(const std::string& control) {
    const bool clicked = game.Click(game.InPopup<ChooseWayOfEvolutionPopup>(control));
    game.Seconds(0.1);
    return clicked;
  }
  // Back to an empty board with no popup open.
  void Clear() {
    // Bounded to eight presses, so a popup that ignores Escape cannot keep the test here forever.
    for (int i = 0; i < 8 && PopupSystem::Instance()->GetAmountActivePopups() > 0; ++i) {
      game.PressKey(engine::KeyCode::Escape);
      game.Seconds(0.7);
    }
    game.Seconds(1);
    for (Cat* cat : GameController::Instance()->catController->GetAllActiveCats()) cat->KillCreature();
    // Without this the saved creatures of one case would be counted in the next: the 12 merged in
    // the first case would still be there when the "No" case expects none.
    Planet().GetData().PlanetResourceData.Cretures.clear();
    game.Step();
  }

  GameDriver game;
};

// Runs all cases in one game. Each case sets the two way flags, the race and the planet kind
// before the pair is shown, and Clear removes the creatures and popups afterwards, so the order of
// the cases does not matter for what they set.
TEST_F(ChooseWayTest, TheChoicesByTheirButtons) {
  struct Case {
    const char* what;
    int id;
    // The state before the tap: whether the first and the second choice have already been made.
    bool firstWay, secondWay;
    TypeRace race;
    bool eventPlanet;
    // The offer, when a popup opens, and the button clicked: "Race0", "Race1" (each then "Ok") or "No".
    bool popup;
    TypeRace offered1, offered2;
    // The creature whose pictures the popup offers. It follows the choice being made, not the
    // tapped pair: 17 with no way chosen shows 12, the pictures of the first choice, although the
    // pair itself merges into 18.
    int pictures;
    const char* pick;
    // What the board holds after.
    bool merged;
    // A confirmed choice sets one flag: the first if no way was chosen, otherwise the second. The
    // 17 on Robots ends with both set although no popup opened.
    bool firstAfter, secondAfter;
    TypeRace raceAfter;
  };
  using R = TypeRace;
  const Case cases[] = {
      {"11, no way chosen: Hybrids", 11, false, false, R::Simple, false, true, R::Simple, R::Hybrids, 12, "Race1", true,
       true, false, R::Hybrids},
      {"17 with no way chosen gets the first choice", 17, false, false, R::Simple, false, true, R::Simple, R::Hybrids,
       12, "Race0", true, true, false, R::Simple},
      {"17 after Simple", 17, true, false, R::Simple, false, true, R::Biomass, R::Robots, 18, "Race1", true, true, true,
       R::Robots},
      {"17 after Hybrids", 17, true, false, R::Hybrids, false, true, R::Templars, R::Chaos, 18, "Race0", true, true,
       true, R::Templars},
      {"17 on a race with no branch merges at once",
       17,
       true,
       false,
       R::Robots,
       false,
       false,
       {},
       {},
       0,
       "",
       true,
       true,
       true,
       R::Robots},
      {"No merges nothing", 11, false, false, R::Simple, false, true, R::Simple, R::Hybrids, 12, "No", false, false,
       false, R::Simple},
      {"an event world's reward planet merges without a choice",
       11,
       false,
       false,
       R::Simple,
       true,
       false,
       {},
       {},
       0,
       "",
       true,
       false,
       false,
       R::Simple},
  };
  // A reference into the shared planet table, so setting the flag below changes the planet for the
  // running game as well.
  PlanetData& planetData = PlanetsDB::Current().Planets[static_cast<std::size_t>(Planet().GetIdPlanet())];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progress().SetIsChoosedWayOfEvolution(c.firstWay);
    Progress().SetHasChoosenSecondWayOfEvolution(c.secondWay);
    Progress().SetActualRace(c.race);
    planetData.IsEventRewardPlanet = c.eventPlanet;
    Cat* a = Show(c.id, -0.8f);
    Show(c.id, 0.8f);
    Tap(*a);
    ChooseWayOfEvolutionPopup* popup = c.popup ? WaitForChoice() : nullptr;
    // Reset before the assertions, because a failed ASSERT leaves the test at once and would leave
    // the table changed. A case without a popup gets here straight after the tap, so the tap
    // itself has to see the flag.
    planetData.IsEventRewardPlanet = false;
    if (c.popup) {
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->Race1(), c.offered1);
      EXPECT_EQ(popup->Race2(), c.offered2);
      EXPECT_EQ(popup->GetActualIdCreature(), c.pictures);
      EXPECT_FALSE(popup->raceText1->get_text().empty());
      // The confirmation takes no touch before a race is picked.
      ClickInChoice("Ok");
      EXPECT_NE(game.Popup<ChooseWayOfEvolutionPopup>(), nullptr);
      // The click on Ok without a pick must not have merged the pair either.
      EXPECT_EQ(SavedOf(c.id + 1), 0);
      if (std::string(c.pick) == "No") {
        ASSERT_TRUE(ClickInChoice("No"));
      } else {
        ASSERT_TRUE(ClickInChoice(c.pick));
        // The popup numbers the races by button: Race0 gives 0 and Race1 gives 1.
        EXPECT_EQ(popup->GetIdOfChoosing(), std::string(c.pick) == "Race0" ? 0 : 1);
        ASSERT_TRUE(ClickInChoice("Ok"));
      }
      game.Seconds(0.8);
      EXPECT_EQ(game.Popup<ChooseWayOfEvolutionPopup>(), nullptr);
      EXPECT_EQ(ChooseWayController::Instance(), nullptr) << "the creatures are let go";
    } else {
      // Gives a popup time to show up, so that its absence below means something.
      game.Seconds(0.3);
      EXPECT_EQ(game.Popup<ChooseWayOfEvolutionPopup>(), nullptr);
    }
    EXPECT_EQ(SavedOf(c.id + 1), c.merged ? 1 : 0);
    EXPECT_EQ(Progress().IsChoosedWayOfEvolution(), c.firstAfter);
    EXPECT_EQ(Progress().HasChoosenSecondWayOfEvolution(), c.secondAfter);
    EXPECT_EQ(Progress().ActualRace(), c.raceAfter);
    Clear();
  }
}

TEST_F(ChooseWayTest, ASecondRequestWhileTheChoiceIsOpenDoesNothing) {
  Cat* a = Show(11, -0.8f);
  Show(11, 0.8f);
  Tap(*a);
  ASSERT_NE(WaitForChoice(), nullptr);
  game.Seconds(0.4);
  gametest::KeepShot(game.Screenshot(), "choose-way.png");
  ChooseWayController* open = ChooseWayController::Instance();
  ASSERT_NE(open, nullptr);
  Cat* c = Show(11, -0.8f);
  Show(11, 0.8f);
  // Asks for the pair directly instead of by a tap, so the request reaches the creature while the
  // popup is open.
  c->WantToFindPair();
  game.Seconds(0.5);
  // The same controller and a single popup show that the second request neither replaced the first
  // nor queued another choice.
  EXPECT_EQ(ChooseWayController::Instance(), open);
  EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 1);
  // The back key is a No: nothing merges.
  game.PressKey(engine::KeyCode::Escape);
  game.Seconds(0.8);
  EXPECT_EQ(game.Popup<ChooseWayOfEvolutionPopup>(), nullptr);
  EXPECT_EQ(ChooseWayController::Instance(), nullptr);
  EXPECT_EQ(SavedOf(12), 0);
  EXPECT_FALSE(Progress().IsChoosedWayOfEvolution());
}

TEST_F(ChooseWayTest, ClosingWithoutAChoiceLetsGoOfTheFirstRacesArtAndKeepsTheSecondsLoaded) {
  // With the first way taken, a pair of 17 asks for the second one. The race is left as a new game
  // has it, and the test relies on that leading to Biomass and Robots, as Simple does in the table
  // above.
  Progress().SetIsChoosedWayOfEvolution(true);
  const std::string biomass = CreaturesResourcesManager::BundleName(TypeRace::Biomass);
  const std::string robots = CreaturesResourcesManager::BundleName(TypeRace::Robots);
  // Other parts of the game may already use these bundles, so the counts are compared with their
  // values from before the popup.
  const int biomassBefore = ResourcesManager::GetNumberOfUsing(biomass);
  const int robotsBefore = ResourcesManager::GetNumberOfUsing(robots);
  Cat* a = Show(17, -0.8f);
  Show(17, 0.8f);
  Tap(*a);
  ASSERT_NE(WaitForChoice(), nullptr);
  // The art is loaded over several frames, so the use counts are read once nothing is loading any
  // more.
  game.RunUntil([] { return !ResourcesManager::IsSomethingLoading(); }, 300);
  EXPECT_EQ(ResourcesManager::GetNumberOfUsing(biomass), biomassBefore + 1);
  EXPECT_EQ(ResourcesManager::GetNumberOfUsing(robots), robotsBefore + 1);
  ASSERT_TRUE(ClickInChoice("No"));
  game.Seconds(0.8);
  // Closing may start or finish loads too, so the counts are again read at rest.
  game.RunUntil([] { return !ResourcesManager::IsSomethingLoading(); }, 300);
  EXPECT_EQ(ResourcesManager::GetNumberOfUsing(biomass), biomassBefore) << "race1's art is let go";
  EXPECT_EQ(ResourcesManager::GetNumberOfUsing(robots), robotsBefore + 1) << "race2's stays";
  EXPECT_FALSE(Progress().HasChoosenSecondWayOfEvolution());
  EXPECT_EQ(SavedOf(18), 0);
}

}  // namespace
