// The magnet's switch and the mutagen flask in the real game, used as a player uses them: clicks on the switch,
// a tap on the flask lying on a creature.
#include <gtest/gtest.h>

#include <memory>

#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "board/Mutagen.h"
#include "board/MutagenController.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "kit/helpers/ButtonSwitcher.h"
#include "screens/hud/MagnetController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Starts the whole game and works it through clicks at screen positions, while purchases and
// creatures are put straight into the current planet's data.
class BoardHelpersClicksTest : public ::testing::Test {
 protected:
  BoardHelpersClicksTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~BoardHelpersClicksTest() override { engine::Log::set_echo(true); }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  static ImprovementDataItemWrapper& Improvement(TypeImprovement type) {
    return *Planet().PlanetProgressData->PlanetImprovementsData->GetImprovementData(type);
  }
  // The record goes into the save first and the same shared record is then shown. Creature and
  // save therefore agree, and a change such as IsMutant is seen through either.
  static Cat* Show(int id, float x, float y) {
    auto item = std::make_shared<CreatureItem>(id, 0, std::make_shared<MyVector3>(x, y, 0.f), false);
    Planet().GetData().PlanetResourceData.Cretures.push_back(item);
    return GameController::Instance()->catController->ShowCreature(item, false, false);
  }
  // Creatures 1 to 3 seen before: none of them opens its popup over the board, and creatures pay coins (the
  // first planet's first creature alone pays none).
  static void OpenFirstCreatures() {
    for (int id = 1; id <= 3; ++id) Planet().PlanetProgressData->AddNewCreatureInRegion(0, id);
  }
  // Turns a place in the world into the screen point that ClickAt takes; the depth is dropped.
  static engine::Vector2 OnScreen(engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->world_to_screen(world);
    return {p.x, p.y};
  }

  GameDriver game;
};

TEST_F(BoardHelpersClicksTest, TheMagnetsSwitchTurnsItOffAndOnAndTheMagnetPullsAPairTogether) {
  EXPECT_EQ(game.Find("MagnetSwitch"), nullptr) << "not bought: no switch";
  Improvement(TypeImprovement::Magnet).SetAsBought();
  // Bought but off, so the first click has to turn it on. This also keeps the magnet from merging
  // before the pair is set up.
  Improvement(TypeImprovement::Magnet).SetIsActive(false);
  MagnetController::Refresh(false);
  ASSERT_NE(game.Find("MagnetSwitch"), nullptr);
  ASSERT_TRUE(game.Click(game.Find("MagnetSwitch")));
  EXPECT_TRUE(Improvement(TypeImprovement::Magnet).IsActive());
  EXPECT_TRUE(MagnetController::Instance()->magnetButton->IsOn());
  ASSERT_TRUE(game.Click(game.Find("MagnetSwitch")));
  EXPECT_FALSE(Improvement(TypeImprovement::Magnet).IsActive());

  // Clears the board so that the two creatures placed below are the only pair to choose from.
  for (Cat* cat : GameController::Instance()->catController->GetAllActiveCats()) cat->KillCreature();
  OpenFirstCreatures();
  Show(2, -1.5f, -1.5f);
  Show(2, 1.5f, 1.5f);
  // The second click left the magnet off, so this third one turns it on with the pair already in
  // place.
  ASSERT_TRUE(game.Click(game.Find("MagnetSwitch")));
  game.RunUntil([] { return MagnetController::Instance()->IsGliding(); }, 120);
  ASSERT_TRUE(MagnetController::Instance()->IsGliding()) << "left " << MagnetController::Instance()->TimeLeft(0);
  // Half a second shows the glide under way for the picture; with the 0.7 s below, 1.2 s have
  // passed and the merge is done.
  game.Seconds(0.5);
  gametest::KeepShot(game.Screenshot(), "magnet.png");
  game.Seconds(0.7);
  EXPECT_FALSE(MagnetController::Instance()->IsGliding());
  // Two creatures of id 2 give one of id 3, and the merge counts once in the statistics.
  EXPECT_EQ(Planet().PlanetResourceData->GetCountCreaturesById(3), 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfMagnetMerges, 1);
}

TEST_F(BoardHelpersClicksTest, ATapOnTheFlaskLyingOnACreatureMakesItAMutant) {
  OpenFirstCreatures();
  Improvement(TypeImprovement::Mutagen).SetAsBought();
  MutagenController::Refresh();
  EXPECT_NE(game.Find("MutagenIndicator"), nullptr);
  // Brings the flask at once instead of waiting for its countdown.
  MutagenController::TestSetTimerToZero();
  Mutagen* flask = MutagenController::Current()->mutagenObject.get();
  // The lambda copies the pointer. A flask still arriving does not take a tap, so the test waits
  // until it is usable.
  game.RunUntil([flask] { return flask->IsUsable(); }, 120);
  ASSERT_TRUE(flask->IsUsable());
  // Shown only once the flask is ready, so the two are brought together by the test and not by
  // chance.
  Cat* creature = Show(3, 0, -0.5f);
  game.Step();
  const engine::Vector3 centre = creature->GetCenterPosition();
  // Only x and y are taken from the creature; the flask keeps its own depth.
  flask->transform()->set_position({centre.x, centre.y, flask->transform()->position().z});
  game.Step();
  gametest::KeepShot(game.Screenshot(), "flask.png");
  game.ClickAt(OnScreen(flask->transform()->position()));
  EXPECT_FALSE(flask->IsActive()) << "used";
  // Read from the saved record, so the mutation is proved in the save and not just in the look.
  EXPECT_TRUE(creature->GetSavesCreatureItem()->IsMutant);
  const double before = PlayerData::DataResources->Coins();
  game.Seconds(0.6);
  gametest::KeepShot(game.Screenshot(), "mutant.png");
  EXPECT_GT(PlayerData::DataResources->Coins(), before) << "the mutant showers coins";
  // With the 0.6 s before it, 5.6 s have passed since the tap, longer than a mutant lasts here.
  game.Seconds(5);
  EXPECT_FALSE(creature->GetSavesCreatureItem()->IsMutant);
}

}  // namespace
