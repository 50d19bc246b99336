/*
 * Drives comic pages by direct taps and hand-run tweens, without a whole game, to check how a
 * story page advances, ends and hands over to the story character. A page plays one panel's script
 * at a time; a tap after the script moves it on, and the tap on the last panel starts a fade that
 * ends in ComicsFinished. The fixture loads the player's data first, then puts the story character
 * in place, then builds the pages, because the end of the intro looks for that character. The
 * shared tween manager is emptied before and after each test, so that leftovers of one cannot move
 * another's panels.
 */
#include "tutorial/ComicsController.h"

#include <gtest/gtest.h>

#include "TweenSteps.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "kit/Localizator.h"
#include "tutorial/GameStoryComicsHelper.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/story/ComicsPage.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace {

// A page of one panel whose script ends after half a second.
class BarePage : public ComicsPage {
  ENGINE_COMPONENT(BarePage, "Tests.BarePage")

 protected:
  // The script marks itself as running and leaves its end to the timer, so taps are held off for
  // the half second between the two.
  void AnimatePanel() override {
    isAnimating = true;
    FinishAfter(0.5f, -1, 1);
  }
};

class ComicsTest : public gametest::GameTest {
 protected:
  ComicsTest() {
    PlayerData::LoadSaves();
    PlayerData::Init();
    // The intro's end shows a narrative step only if it was not seen before, so all steps are
    // reset to unseen here, after the saves are loaded.
    PlayerData::DataProgress->GetData().IsStepShown.assign(PlayerProgressDataWrapper::NarrativeStepCount, false);
    engine::TweenManager::instance().clear();
    narrative = NarrativeTutorialController::Build(TutorialHand::Build());
    NarrativeTutorialController::SetInstance(narrative);
    comics = engine::RectTransform::create("ComicsController")->game_object()->add_component<ComicsController>();
    comics->BuildPages();
    comics->Init();
  }
  ~ComicsTest() override { engine::TweenManager::instance().clear(); }

  static void Run(double seconds) { tutorialtest::RunTweens(seconds); }

  // Plain pointers into the objects built above; the fixture does not delete them.
  NarrativeTutorialController* narrative = nullptr;
  ComicsController* comics = nullptr;
};

TEST_F(ComicsTest, EachPageHasThreeScriptedPanelsAndTapsInTheirFirstSecondAreIgnored) {
  // Each panel gets a tap at 0 s and one at 0.9 s, both ignored, then one at 1.3 s that counts.
  // After the third panel the step is 3, one past the last index, while the page still fades for
  // about a second.
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    ComicsPage* page = comics->Page(index);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->panelList.size(), 3u);
    comics->ShowComicsPage(index);
    EXPECT_TRUE(comics->IsShowing());
    EXPECT_FALSE(GameStoryComicsHelper::CanShowPage(index)) << "marked as it starts";
    int ended = 0;
    page->ComicsFinished.add([&](bool) { ++ended; });
    for (int panel = 0; panel < 3; ++panel) {
      EXPECT_EQ(page->CurrentStep(), panel);
      page->OnClick();
      Run(0.9);
      page->OnClick();
      EXPECT_EQ(page->CurrentStep(), panel) << "a tap in the panel's first second is ignored";
      Run(0.4);
      EXPECT_FALSE(page->IsAnimating()) << "every panel's script ends";
      page->OnClick();
    }
    EXPECT_EQ(page->CurrentStep(), 3);
    EXPECT_EQ(ended, 0) << "the last panel fades out first";
    Run(1.05);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(comics->IsShowing());
    // A finished page must stay finished: another tap and two more seconds may not raise the event
    // again, since a second one would start what follows the comic twice.
    page->OnClick();
    Run(2);
    EXPECT_EQ(ended, 1);
  }
}

TEST_F(ComicsTest, TheIntroIsFollowedByGameStartAndShowsOnlyOnce) {
  comics->ShowComicsPage(0);
  ComicsPage* page = comics->Page(0);
  for (int panel = 0; panel < 3; ++panel) {
    Run(1.3);
    page->OnClick();
  }
  Run(1.05);
  EXPECT_TRUE(narrative->IsShowing());
  EXPECT_EQ(narrative->Message(), Localizator::Translate("Tutorial.Narrative.GameStart"));
  comics->ShowComicsPage(0);
  EXPECT_FALSE(comics->IsShowing()) << "once per player";
  // The pages are 0 and 1, so index 2 is one past the end and must be ignored rather than looked
  // up.
  comics->ShowComicsPage(2);
  EXPECT_FALSE(comics->IsShowing()) << "no page 2";
}

TEST_F(ComicsTest, AMissingPanelPictureIsLoggedAndThePanelStillPlays) {
  // The log is caught before the panels are built, because the missing picture is reported during
  // the building.
  gametest::LogLines log;
  auto* root = engine::RectTransform::create("BarePage");
  auto* page = root->game_object()->add_component<BarePage>();
  page->BuildPanels(*root, {"tutorial/comics/none-such"});
  EXPECT_EQ(log.with("none-such").size(), 1u);
  int ended = 0;
  page->ComicsFinished.add([&](bool) { ++ended; });
  page->ShowPage();
  page->OnClick();
  // 0.6 s is enough here because this page's script ends at 0.5 s. The earlier tap came while it
  // ran and did nothing; the next one starts the fade.
  Run(0.6);
  page->OnClick();
  Run(1.05);
  EXPECT_EQ(ended, 1);
}

}  // namespace
