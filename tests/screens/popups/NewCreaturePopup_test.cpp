// The new-creature popup: the creature's picture and name, the strip of its region opened up to it, and the sign
// of what follows the region; the story's steps after creature 3 and after a creature of the last region.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "kit/Localizator.h"
#include "kit/NarrativeSteps.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;

// Gives each test a started game whose story steps are caught in a list instead of being played,
// so a test can check which step the closed popup leads to.
class NewCreaturePopupTest : public ::testing::Test {
 protected:
  NewCreaturePopupTest() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
    // The test hears the steps instead of the story character.
    NarrativeSteps::StepDueEvent.clear();
    // Keeps the step and its reward flag in one number: the step's value, negated when the flag is
    // set. The listener is added after StartGame and the clear, so it is the one that hears the
    // steps.
    NarrativeSteps::StepDueEvent.add([this](NarrativeSteps::Step step, float, bool reward) {
      steps.push_back(static_cast<int>(step) * (reward ? -1 : 1));
    });
  }
  ~NewCreaturePopupTest() override { engine::Log::set_echo(true); }

  static PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  // The planet announces a creature opened for the first time, as a merge does.
  NewCreatureIsOpenedPopup* Open(int id) {
    Planet().PlanetProgressData->OpenedNewCreatureEvent.invoke(id);
    NewCreatureIsOpenedPopup* popup = nullptr;
    // The popup does not have to open in the frame of the event, so it is looked up anew on every
    // check until it is open and accepts the back key. The result is null if none has opened by
    // the limit.
    game.RunUntil(
        [&] {
          popup = game.Popup<NewCreatureIsOpenedPopup>();
          return popup && popup->IsAvailableForBackPressing();
        },
        180);
    return popup;
  }
  void CloseWithOk() {
    ASSERT_TRUE(game.Click(game.InPopup<NewCreatureIsOpenedPopup>("Ok")));
    game.Seconds(1);
    ASSERT_EQ(game.Popup<NewCreatureIsOpenedPopup>(), nullptr);
  }
  // Reads the state from the picture's tint: an opened creature is drawn at nearly full
  // brightness, one not yet opened is darker.
  static bool Opened(const NewCreatureIsOpenedPopup& popup, std::size_t i) {
    return popup.stripCreatures[i]->color.r > 0.9f;
  }

  GameDriver game;
  std::vector<int> steps;
};

// With six creatures to a region, 7 / 6 gives region 1 and 7 % 6 gives place 1, so the first two
// pictures of the strip are opened and the second one carries the mark.
TEST_F(NewCreaturePopupTest, CreatureSevenShowsItsRegionOpenedUpToItAndTheChoiceThatFollows) {
  NewCreatureIsOpenedPopup* popup = Open(7);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetIdRegion(), 1);
  EXPECT_TRUE(popup->creatureImage->sprite.has_value());
  EXPECT_FALSE(popup->creatureName->get_text().empty());
  EXPECT_TRUE(popup->ageOfCreaturesProgress->active_self());
  ASSERT_EQ(popup->stripCreatures.size(), 6u);
  const std::vector<bool> opened = {true, true, false, false, false, false};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Opened(*popup, i), opened[i]);
    EXPECT_EQ(popup->stripCurrentMarks[i]->active_self(), i == 1) << "7 is the second of region 1";
  }
  EXPECT_TRUE(popup->nextChooseWayImage->active_self()) << "after region 1 the way of evolution is chosen";
  EXPECT_FALSE(popup->nextRegionImage->active_self());
  ASSERT_TRUE(popup->shareButton);
  EXPECT_TRUE(popup->shareButton->active_self()) << "creatures above 6 get their share card";
  gametest::KeepShot(game.Screenshot(), "new-creature-7.png");
  CloseWithOk();
  // Creature 7 has no story step, so closing its popup must raise none.
  EXPECT_TRUE(steps.empty());
}

// Creature 3 is the fourth of region 0, so the mark sits at index 3 and the sign at the end of the
// strip points to region 1.
TEST_F(NewCreaturePopupTest, CreatureThreeShowsTheNextRegionAndLeadsToTheDiamondShopStep) {
  NewCreatureIsOpenedPopup* popup = Open(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->nextRegionImage->active_self());
  EXPECT_FALSE(popup->nextChooseWayImage->active_self());
  ASSERT_TRUE(popup->regionImageOnTheFirstWindow->sprite.has_value());
  ASSERT_TRUE(popup->iconsOfRegions[1].has_value());
  EXPECT_EQ(popup->regionImageOnTheFirstWindow->sprite->texture.path(), popup->iconsOfRegions[1]->texture.path())
      << "region 1's icon";
  EXPECT_EQ(popup->stripCurrentMarks[3]->active_self(), true);
  EXPECT_FALSE(popup->shareButton->active_self()) << "no share card for the first six creatures";
  CloseWithOk();
  // The minus sign means the step came with its reward flag set. Comparing the whole list also
  // proves that no second step was raised.
  EXPECT_EQ(steps, std::vector<int>{-static_cast<int>(NarrativeSteps::Step::ShopForDiamonds)});
}

TEST_F(NewCreaturePopupTest, TheHighestCreatureHidesTheStripAndLeadsToTheLastCreatureStep) {
  NewCreatureIsOpenedPopup* popup = Open(24);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->ageOfCreaturesProgress->active_self());
  CloseWithOk();
  // Positive, so this step comes without the reward flag, unlike the one after creature 3.
  EXPECT_EQ(steps, std::vector<int>{static_cast<int>(NarrativeSteps::Step::LastCreature)});
}

TEST_F(NewCreaturePopupTest, OnAnotherPlanetTheNameCarriesThePlanetsPrefix) {
  const auto info = CreaturesDB::GetCreatureInfo(2);
  // The creature's name without any planet, used as the expected text on planet 0 and as the
  // second half of it on planet 3.
  const std::string plain =
      Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(*info, TypeRace::Simple));
  NewCreatureIsOpenedPopup* popup = Open(2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->creatureName->get_text(), plain) << "planet 0 names the creature alone";
  CloseWithOk();
  PlayerData::DataPlanets->CreatePlanet(3);
  // Open asks for the current planet at each call, so from here on the event is raised on planet
  // 3. The game then runs for a moment to take up the change.
  PlayerData::DataPlanets->SetCurrentPlanet(3);
  game.Seconds(0.5);
  popup = Open(2);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->creatureName->get_text(), Localizator::Translate("planet_prefix_3") + "-" + plain);
  // If the key had no text, both sides of the comparison above could hold the bare key and still
  // agree, so the prefix is checked on its own.
  EXPECT_NE(Localizator::Translate("planet_prefix_3"), "planet_prefix_3") << "the prefix has its text";
}

}  // namespace
