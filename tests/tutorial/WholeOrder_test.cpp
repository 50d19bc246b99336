// A young player of planet 0 plays through every lesson from the gift on, in the game's order, through the real
// popups, ads and missions; the save's passed list follows.
#include <gtest/gtest.h>

#include "LessonGame.h"
#include "planets/missions/MissionPopup.h"
#include "platform/LocalAdOverlay.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "services/feedback/RateUsLikeGamePopup.h"
#include "support/BoardOnScreen.h"

namespace {

using namespace lessons;

std::vector<Cat*> OfId(int id) {
  std::vector<Cat*> out;
  for (Cat* cat : Cats())
    if (cat->GetId() == id) out.push_back(cat);
  return out;
}

std::vector<Type> StoredPassed() {
  auto save = SaveController::LoadPrefData<SaveData>("Data");
  return save ? save->ProgressData.PassedTutorialScenarios : std::vector<Type>{};
}

// The first creatures 3 and 5 bring an interstitial once no popup is open: closed with its cross once it shows.
void CloseAd(GameDriver& game) {
  if (!game.RunUntil([] { return platform::LocalAdOverlay::IsOpen(); }, 180)) return;
  game.RunUntil(
      [] {
        const platform::LocalAdOverlay* ad = platform::LocalAdOverlay::Current();
        return !ad || ad->CloseShown();
      },
      20 * 60);
  if (platform::LocalAdOverlay::IsOpen()) {
    ASSERT_TRUE(game.Click(game.Find("LocalAd/Close")));
  }
  game.Seconds(0.5);
}

// Two creatures of that id dragged together; then the new creature's popup, if one comes, closed with its Ok.
void MergeTwo(GameDriver& game, int id) {
  std::vector<Cat*> pair = OfId(id);
  ASSERT_GE(pair.size(), 2u) << id;
  ASSERT_TRUE(gametest::DragMerge(game, *pair[0], *pair[1])) << id;
  if (game.RunUntil([&] { return game.Popup<NewCreatureIsOpenedPopup>() != nullptr; }, 90)) {
    game.Seconds(0.6);
    ASSERT_TRUE(game.Click(game.InPopup<NewCreatureIsOpenedPopup>("Ok")));
    game.Seconds(0.8);
  }
  CloseAd(game);
  // What else a new creature brings (a new region's news) is closed as it comes.
  for (int i = 0; i < 5 && OpenPopups() > 0; ++i) {
    PopupSystem::Instance()->CloseAll();
    game.Seconds(0.8);
  }
  game.Seconds(0.3);
}

TEST(WholeOrder, FromFourOpenedCreaturesThroughEveryLesson) {
  GameDriver game({.firstMinutes = true, .seed = 7});
  ASSERT_TRUE(
      StartWith(game, {.passed = Before(Type::BuyImprovement), .opened = 4, .field = {3, 3, 3, 3, 3, 3, 3, 3, 2, 2}}));

  // The fifth creature pays the gift; the next lesson waits for creatures 4 and 5 together.
  MergeTwo(game, 3);
  EXPECT_TRUE(Passed(Type::BuyImprovement));
  MergeTwo(game, 3);
  MergeTwo(game, 3);
  EXPECT_EQ(engine::GameObject::find("DiamondBox"), nullptr) << "three 4s and no 5";
  MergeTwo(game, 4);
  engine::GameObject* box = engine::GameObject::find("DiamondBox");
  ASSERT_TRUE(box && box->active_self()) << "4 and 5 stand together";
  game.Seconds(1.2);
  // Creatures walk over the box now and then: the player taps it when it is in front, again if one walked in.
  for (int tap = 0; tap < 10 && !Passed(Type::BuyForDiamonds); ++tap) {
    ASSERT_TRUE(game.RunUntil([&] { return gametest::OnTop(game, gametest::OnScreen(box->transform()), *box); }, 3600));
    game.ClickAt(gametest::OnScreen(box->transform()));
  }
  EXPECT_TRUE(Passed(Type::BuyForDiamonds));

  // The tap lesson at the next calm moment: taps on its creature until the x2.
  CloseAd(game);
  OpenQuestion(game);
  AnswerNo(game);
  ASSERT_EQ(Tutorial().GetActiveTypeTutorialScenario(), Type::TapTeaching);
  CloseAd(game);
  game.Seconds(1.1);
  Cat* tapped = OfId(5).front();
  const int before = PlayerData::DataStatistic->GetData().CountGlobalTappedCats;
  // Other creatures walk over it now and then, and take a tap: the player goes on tapping.
  for (int tap = 0; tap < 40 && Tutorial().IsTutorialActive(); ++tap)
    game.ClickAt(gametest::ScreenAt(tapped->GetCenterPosition()));
  EXPECT_GE(PlayerData::DataStatistic->GetData().CountGlobalTappedCats, before + 10) << "the taps reached it";
  EXPECT_TRUE(Passed(Type::TapTeaching));
  game.Seconds(1);

  // Creature 6 passes the capsule and region lessons; the rate-us question comes at a calm merge past seven.
  MergeTwo(game, 3);
  MergeTwo(game, 4);
  MergeTwo(game, 5);
  EXPECT_TRUE(Passed(Type::UsingMagnet));
  EXPECT_TRUE(Passed(Type::TravelBetweenRegion));
  OpenOneMore();
  OpenQuestion(game);
  AnswerNo(game);
  EXPECT_FALSE(Passed(Type::RateUs));
  std::vector<Cat*> twos = OfId(2);
  ASSERT_EQ(twos.size(), 2u);
  ASSERT_TRUE(gametest::DragMerge(game, *twos[0], *twos[1]));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<RateUsLikeGamePopup>() != nullptr; }, 30)) << "the calm merge asks";
  game.Seconds(0.6);
  ASSERT_TRUE(game.Click(game.InPopup<RateUsLikeGamePopup>("Yes")));
  game.Seconds(0.8);
  EXPECT_TRUE(Passed(Type::RateUs));

  // The first mission, from the missions popup the space map opens: its flight brings the asteroid lesson.
  game.Seconds(1);
  GuiController::Instance()->OpenMissionPopup();
  ASSERT_TRUE(game.RunUntil(
      [&] {
        auto* missions = game.Popup<MissionPopup>();
        return missions && missions->IsAvailableForBackPressing();
      },
      120));
  ASSERT_TRUE(game.Click(game.InPopup<MissionPopup>("Rows/OfferRow(Clone)/Start")));
  ASSERT_TRUE(game.RunUntil([] { return Passed(Type::AsteroidMinigame); }, 60 * 60));
  EXPECT_TRUE(Tutorial().IsTutorialPass());
  EXPECT_EQ(StoredPassed(), Order()) << "the save's list follows the order";
}

}  // namespace
