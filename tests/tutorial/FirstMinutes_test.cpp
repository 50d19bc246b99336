// A new player's first minutes as they play them: the intro comic, the story character, the merge lesson with
// its hand, and a second start that shows none of it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "board/BoardBox.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/GameController.h"
#include "board/StoreBoxesController.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/planets/PlanetsDB.h"
#include "core/save/SaveController.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/Camera.h"
#include "kit/Localizator.h"
#include "kit/sound/MainMusicController.h"
#include "screens/GuiController.h"
#include "screens/menu/MainMenuButtonsController.h"
#include "screens/menu/QuickBuyButton.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "support/BoardOnScreen.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "tutorial/ComicsController.h"
#include "tutorial/MergeScenario.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/story/ComicsPage.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace {

using gametest::GameDriver;
using gametest::KeepShot;
using gametest::OnScreen;

// Null while there is no tutorial controller. Callers use it without a check, so they must come
// after the game's start.
TutorialHand* Hand() {
  TutorialController* tutorial = TutorialController::Instance();
  return tutorial ? tutorial->tutorialHand.get() : nullptr;
}

// Needs a loaded board. The lesson below relies on the order of the list: the creature that was
// there first comes before the one from the box.
std::vector<Cat*> Cats() { return GameController::Instance()->catController->GetAllActiveCats(); }

// Creatures live in world space while taps and drags are given in screen points, so the main
// camera converts them; the depth is dropped.
engine::Vector2 AtScreen(engine::Vector3 world) {
  const engine::Vector3 p = engine::Camera::main()->world_to_screen(world);
  return {p.x, p.y};
}

// The expected text goes through the same translation as the game's, so the checks hold in
// whatever language is active.
std::string Said(NarrativeStep step) {
  return Localizator::Translate(std::string("Tutorial.Narrative.") + NarrativeStepName(step));
}

// Taps through the three panels of the page showing, each once its script let it.
void TapThroughComic(GameDriver& game) {
  const engine::Vector2 centre = GameDriver::ScreenSize() / 2;
  for (int panel = 0; panel < 3; ++panel) {
    // 1.3 s is past the first second of a panel, in which taps are ignored. The 1.1 s after the
    // loop covers the last panel's fade of about a second.
    game.Seconds(1.3);
    game.ClickAt(centre);
  }
  game.Seconds(1.1);
}

// Plays the first start up to the merge's reward; answers the stored save's text at its end.
std::string PlayTheFirstMinutes(GameDriver& game) {
  // Returns text, so it cannot use the ASSERT macros, which need a void function. Where going on
  // would read past the end of the creature list it returns an empty string instead, and the
  // caller's check for an empty save then stops the test.
  ComicsController* comics = ComicsController::Instance();
  EXPECT_TRUE(comics && comics->IsShowing()) << "the intro comic at the first start";
  game.Seconds(1.3);
  KeepShot(game.Screenshot(), "first-minutes-comic.png");
  game.ClickAt(GameDriver::ScreenSize() / 2);
  // With the tap above, this makes four taps for three panels. The third starts the last fade, so
  // the fourth lands on the character some 0.3 s after it appeared, too early to close it. After
  // the final 1.1 s it has been up for about 1.4 s, still under the 1.8 s that the check below
  // relies on. Longer waits here would break that check.
  TapThroughComic(game);
  EXPECT_FALSE(comics->IsShowing());

  NarrativeTutorialController* narrative = NarrativeTutorialController::Instance();
  EXPECT_TRUE(narrative->IsShowing());
  EXPECT_EQ(narrative->Message(), Said(NarrativeStep::GameStart));
  game.ClickAt(GameDriver::ScreenSize() / 2);
  EXPECT_TRUE(narrative->IsShowing()) << "closes only after 1.8 s";
  game.Seconds(1.9);
  KeepShot(game.Screenshot(), "first-minutes-character.png");
  game.ClickAt(GameDriver::ScreenSize() / 2);
  EXPECT_FALSE(narrative->IsShowing());

  // The paused board with creature 0; the quick buy glows and 1000 coins pay it.
  GameController* board = GameController::Instance();
  EXPECT_TRUE(board->IsGamePaused());
  EXPECT_EQ(TutorialController::Instance()->GetActiveTypeTutorialScenario(), TypeTutorialScenario::Merge);
  EXPECT_EQ(Cats().size(), 1u);
  if (Cats().size() != 1) return {};
  EXPECT_EQ(Cats()[0]->GetId(), 0);
  QuickBuyButton* quickBuy = GuiController::Instance()
                                 ->GetMainMenuButtonsController()
                                 ->GetMainMenuButtons<BaseMainMenuButtons>()
                                 ->GetQuickBuyButton();
  EXPECT_EQ(quickBuy->GetCurrentPrice(), 560);
  EXPECT_GE(PlayerData::DataResources->Coins(), 560) << "the first start's coins pay creature 0";
  EXPECT_TRUE(quickBuy->IsImportant()) << "it glows";
  // The save as it stands when the lesson begins, kept to prove later that the lesson wrote
  // nothing.
  const std::optional<std::string> atStart = SaveController::LoadPrefText("Data");

  // The topmost object at the button's centre may be a picture or text inside it, so a child
  // counts as the button too. Anything else would mean that something covers it.
  engine::GameObject* hit = game.HitAt(GameDriver::CentreOf(*quickBuy->game_object()));
  EXPECT_TRUE(hit &&
              (hit == quickBuy->game_object() || hit->transform().is_child_of(&quickBuy->game_object()->transform())))
      << "the blocked top bar leaves the menu usable: " << (hit ? hit->name() : "nothing");
  EXPECT_TRUE(game.Click(quickBuy->game_object()));
  EXPECT_TRUE(game.RunUntil([&] { return board->GetStoreBoxesController()->GetActiveStoreBoxes().size() == 1; }, 60));
  game.Seconds(1.5);  // the box lands
  TutorialHand* hand = Hand();
  EXPECT_TRUE(hand->IsShown() && hand->IsCanvasEnabled()) << "the hand holds on the box";
  StoreBox* box = board->GetStoreBoxesController()->GetActiveStoreBoxes()[0];
  const engine::Vector2 above = TutorialHand::PointAbove(box->transform()->position());
  EXPECT_NEAR(hand->GetPosition().x, above.x, 30);
  EXPECT_NEAR(hand->GetPosition().y, above.y, 60);
  game.ClickAt(OnScreen(*box->transform()));
  // Tapping the box replaces it with a second creature 0. The list's size is checked again before
  // its second entry is used.
  EXPECT_TRUE(game.RunUntil([] { return Cats().size() == 2; }, 60)) << "the box opened into creature 0";
  if (Cats().size() != 2) return {};

  // The drag lesson: a faded copy of the new creature glides onto creature 0.
  game.Seconds(0.6);
  engine::GameObject* copy = hand->ExampleCat();
  EXPECT_TRUE(copy && copy->active_self()) << "the hand carries the copy";
  KeepShot(game.Screenshot(), "first-minutes-hand.png");
  // The new creature is dragged onto the old one, as the hand shows it. Both places are read just
  // before the drag, since creatures may have walked in the meantime.
  Cat* moved = Cats()[1];
  Cat* stays = Cats()[0];
  const engine::Vector2 from = AtScreen(moved->GetCenterPosition());
  const engine::Vector2 to = AtScreen(stays->GetCenterPosition());
  // The script takes times on the engine's own clock, not delays. The drag is set 0.05 s ahead of
  // now so that its start is not already past when the script begins to play.
  const double now = engine::Time::time();
  game.PlayScript(std::to_string(now + 0.05) + " drag " + std::to_string(from.x) + " " + std::to_string(from.y) + " " +
                  std::to_string(to.x) + " " + std::to_string(to.y) + " 0.3\n");
  // Two creatures 0 become one creature 1, so both the count and the id are checked: the count
  // alone would also fit a creature that got lost.
  EXPECT_TRUE(game.RunUntil([] { return Cats().size() == 1 && Cats()[0]->GetId() == 1; }, 180)) << "merged";
  EXPECT_TRUE(game.RunUntil([&] { return game.Popup<NewCreatureIsOpenedPopup>() != nullptr; }, 240));
  EXPECT_FALSE(hand->IsShown()) << "the demonstration ended with the merged creature";
  // Half a lesson must not reach the disk. Had the game closed here, the next start would still
  // find the state from before the lesson.
  EXPECT_EQ(SaveController::LoadPrefText("Data"), atStart) << "nothing written during the lesson";
  EXPECT_TRUE(board->IsGamePaused());

  // Read before the popup is closed, because the reward is paid after that. The check asks for at
  // least the reward, which leaves room for coins earned on the board as it resumes.
  const double coins = PlayerData::DataResources->Coins();
  game.Seconds(0.6);
  EXPECT_TRUE(game.Click(game.InPopup<NewCreatureIsOpenedPopup>("Ok")));
  EXPECT_TRUE(game.RunUntil([] { return !TutorialController::Instance()->IsTutorialActive(); }, 120));
  EXPECT_FALSE(board->IsGamePaused()) << "the game resumes";
  EXPECT_GE(PlayerData::DataResources->Coins(), coins + MergeScenario::RewardCoins);
  EXPECT_TRUE(GuiController::Instance()->GetMainGameWindow()->GetCapsuleProgress()->game_object()->active_self());
  EXPECT_TRUE(narrative->IsShowing());
  EXPECT_EQ(narrative->Message(), Said(NarrativeStep::FirstMerge));
  game.Seconds(2);
  game.ClickAt(GameDriver::ScreenSize() / 2);
  EXPECT_FALSE(narrative->IsShowing());
  game.Seconds(3.5);  // the autosaver's run keeps FirstMerge seen too
  // A missing save becomes an empty string, which the caller treats as a failure.
  return SaveController::LoadPrefText("Data").value_or("");
}

// The first game's save is the only thing carried over, as text held outside its scope. The second
// game thus shows what a returning player gets from the stored record alone.
TEST(FirstMinutes, ANewPlayerMeetsTheComicTheCharacterAndTheMergeLessonAndASecondStartNone) {
  std::string stored;
  {
    GameDriver game({.firstMinutes = true});
    ASSERT_TRUE(game.StartGame());
    stored = PlayTheFirstMinutes(game);
  }
  ASSERT_FALSE(stored.empty());
  GameDriver second({.firstMinutes = true});
  // Written after the second driver is set up and before its StartGame, so the game finds the
  // record when it loads.
  ASSERT_TRUE(SaveController::SavePrefText("Data", stored));
  auto record = SaveController::LoadPrefData<SaveData>("Data");
  ASSERT_TRUE(record);
  // The purchase lesson passes as soon as the merge lesson has; the gift waits for more creatures.
  EXPECT_EQ(record->ProgressData.PassedTutorialScenarios,
            (std::vector<TypeTutorialScenario>{TypeTutorialScenario::Merge, TypeTutorialScenario::BuyCat}));
  // The two steps are the ones shown above, GameStart and FirstMerge. Had either not been stored,
  // the character could speak again at the second start.
  EXPECT_TRUE(record->ProgressData.IsStepShown[0] && record->ProgressData.IsStepShown[1]) << "the steps seen";
  EXPECT_TRUE(record->StatisticData.ShownIntroComics);
  ASSERT_TRUE(second.StartGame());
  // Two seconds give a comic, a lesson or the character time to appear, so that their absence
  // means something.
  second.Seconds(2);
  EXPECT_FALSE(ComicsController::Instance()->IsShowing()) << "no comic";
  EXPECT_FALSE(TutorialController::Instance()->IsTutorialActive()) << "no lesson";
  EXPECT_FALSE(NarrativeTutorialController::Instance()->IsShowing());
  EXPECT_FALSE(GameController::Instance()->IsGamePaused());
  EXPECT_FALSE(Hand()->IsShown());
}

// Looks at all the flat sound sources, not just the comic's, and skips empty slots. One playing
// source is enough for true.
bool ComicSoundPlays() {
  for (const auto& source : SoundController::Current().Sources2D())
    if (source && source->is_playing()) return true;
  return false;
}

// The end of the intro cleans up, and the test plants something for each part of that during the
// last fade: a long sound, a wrong music volume and a resource that nothing uses.
TEST(FirstMinutes, TheIntrosEndStopsEverySoundPutsTheMusicBackAndLetsGoOfWhatNothingHolds) {
  GameDriver game({.firstMinutes = true});
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(ComicsController::Instance()->IsShowing());
  const engine::Vector2 centre = GameDriver::ScreenSize() / 2;
  for (int panel = 0; panel < 3; ++panel) {
    game.Seconds(1.3);
    game.ClickAt(centre);
  }
  // The last panel fades for a second: meanwhile a long sound starts and the music is turned down.
  game.Seconds(0.8);
  ASSERT_TRUE(ComicsController::Instance()->IsShowing());
  MainMusicController::SetVolume(0.05f);
  SoundController::Play2D("new_age");
  ASSERT_TRUE(ComicSoundPlays());
  // The loaded pointer is a temporary that is gone at the end of this line, so a weak pointer that
  // has not expired shows that the resource cache still holds the object. Keeping a shared pointer
  // here would hold it alive and the last check could never succeed.
  std::weak_ptr<PlanetsDB> unheld = engine::Resources::load<PlanetsDB>("planets/planets_db");
  ASSERT_FALSE(unheld.expired()) << "held by the cache alone";
  game.Seconds(0.3);
  ASSERT_FALSE(ComicsController::Instance()->IsShowing());
  EXPECT_FALSE(ComicSoundPlays());
  ASSERT_NE(MainMusicController::Current(), nullptr);
  // Compared with the player's setting, not with the 0.05 set during the fade, which must not
  // survive the comic.
  EXPECT_FLOAT_EQ(MainMusicController::Current()->Source()->volume(), MusicAndSoundSettings::MusicVolume());
  EXPECT_TRUE(unheld.expired());
}

}  // namespace
