// The story as a player sees it: the comic panels are drawn pictures with a caption in the player's language, the
// guide speaks from a bubble that hangs at its head, and the hand points with its fingertip in both its poses.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TweenSteps.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "tutorial/ComicsController.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/story/ComicsPage.h"
#include "tutorial/story/IntroComicsPage.h"
#include "tutorial/story/NarrativeTutorialController.h"
#include "tutorial/story/SecondComicsPage.h"

namespace {

using gametest::GameDriver;

// Both pages in one list, three captions each, so the index is page * 3 + panel: page 1, panel 2
// gives 5, the last entry. A change of the panel count must be matched here.
const std::vector<std::string> kStoryCaptions = {"Comics.Intro.0", "Comics.Intro.1", "Comics.Intro.2",
                                                 "Comics.Space.0", "Comics.Space.1", "Comics.Space.2"};

// Looks through inactive objects too and returns the first one with the name, or null when there
// is none.
engine::GameObject* ChildNamed(engine::GameObject& under, const std::string& name) {
  for (engine::RectTransform* t : under.get_components_in_children<engine::RectTransform>(true))
    if (t->game_object()->name() == name) return t->game_object();
  return nullptr;
}

// A missing caption or text gives an empty string, so a comparison fails with a message instead of
// a null access.
std::string CaptionOf(engine::GameObject& panel) {
  engine::GameObject* caption = ChildNamed(panel, "Caption");
  auto* text = caption ? caption->get_component_in_children<engine::Text>(true) : nullptr;
  return text ? text->text : std::string();
}

// Corners 0 and 2 lie opposite each other, so their difference is the size. With y growing
// upwards, y is the lower edge and y_max the upper one. The object must have a RectTransform, and
// the result fits only an unrotated one.
engine::Rect WorldRectOf(engine::GameObject& object) {
  engine::Vector3 c[4];
  object.get_component<engine::RectTransform>()->world_corners(c);
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// Colours (to 5 bits a channel) in the middle of a screenshot: a flat panel has a handful.
std::size_t ColoursInTheMiddle(const engine::Image& shot) {
  // Dropping the lowest three bits folds 256 levels into 32, so slight shading does not count as a
  // new colour: red 200 becomes 25. The three 5-bit values are packed into one 15-bit key.
  std::set<int> colours;
  // Samples every second pixel of the middle half of the height and the middle two thirds of the
  // width. In a shot of 600 by 800, x runs from 100 to below 500 and y from 200 to below 600.
  for (int y = shot.height() / 4; y < shot.height() * 3 / 4; y += 2)
    for (int x = shot.width() / 6; x < shot.width() * 5 / 6; x += 2) {
      const engine::Rgba8 p = shot.get_pixel(x, y);
      colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
    }
  return colours.size();
}

// One game meets both pages: the intro is up right after the start, the space page comes once the
// guide's line is closed and the space map is opened.
TEST(StoryPages, APlayerTapsThroughTheIntroPanelsEachDrawnWithItsCaption) {
  GameDriver::Options options;
  options.firstMinutes = true;
  GameDriver game(options);
  ASSERT_TRUE(game.StartGame());
  ComicsController* comics = ComicsController::Instance();
  ASSERT_TRUE(comics && comics->IsShowing());
  for (int page : {0, 1}) {
    if (page == 1) {
      // The guide's first line follows the intro; once it may close, a tap does.
      game.Seconds(2);
      game.ClickAt(GameDriver::ScreenSize() / 2);
      // The space map's first opening brings the second page (the lesson holds the menu's buttons).
      GuiController::Instance()->OpenSpaceScreen(true);
      game.Step();
      ASSERT_TRUE(comics->IsShowing()) << "the space page";
    }
    ComicsPage* shown = comics->Page(page);
    ASSERT_NE(shown, nullptr);
    for (int panel = 0; panel < ComicsPage::PanelCount; ++panel) {
      SCOPED_TRACE(testing::Message() << "page " << page << " panel " << panel);
      // Gives the panel time to come in before it is captured and tapped.
      game.Seconds(1.3);
      const engine::Image shot = game.Screenshot();
      gametest::KeepShot(shot, ("story-" + std::to_string(page) + "-" + std::to_string(panel) + ".png").c_str());
      EXPECT_GT(ColoursInTheMiddle(shot), 200u) << "a drawn picture, not a plain panel";
      EXPECT_EQ(CaptionOf(*shown->panelList[panel]), Localizator::Translate(kStoryCaptions[page * 3 + panel]));
      // The first two taps bring the next panel and the third ends the page, which is checked
      // after the loop.
      game.ClickAt(GameDriver::ScreenSize() / 2);
    }
    game.Seconds(1.1);
    EXPECT_FALSE(comics->IsShowing()) << "the last tap ends the page";
  }
}

// Builds single objects without a running game; a test that needs player data loads it itself.
// Tweens are cleared before and after, as their manager is shared between tests.
class StoryPagesBuilt : public gametest::GameTest {
 protected:
  StoryPagesBuilt() { engine::TweenManager::instance().clear(); }
  ~StoryPagesBuilt() override { engine::TweenManager::instance().clear(); }
};

// The table is checked first: each key needs one text per language, none of them empty. Then both
// pages are built in each language and their captions compared with the table, which is indexed by
// GetLangIndex.
TEST_F(StoryPagesBuilt, EveryCaptionIsInEveryLanguageOfTheTable) {
  const std::size_t languages = Localizator::Languages().size();
  ASSERT_GE(languages, 2u);
  for (const std::string& key : kStoryCaptions) {
    const std::vector<std::string> texts = Localizator::GetValuesForKey(key);
    ASSERT_EQ(texts.size(), languages) << key;
    for (const std::string& text : texts) EXPECT_FALSE(text.empty()) << key;
  }
  for (Language language : Localizator::Languages()) {
    // The language is changed before the pages are built, so this covers captions set during
    // Build, not the relabelling of pages already on screen.
    Localizator::ChangeLanguage(language);
    auto* root = engine::RectTransform::create("StoryCanvas");
    std::vector<ComicsPage*> pages{IntroComicsPage::Build(*root), SecondComicsPage::Build(*root)};
    for (std::size_t page = 0; page < pages.size(); ++page)
      for (int panel = 0; panel < ComicsPage::PanelCount; ++panel) {
        const std::string& key = kStoryCaptions[page * 3 + panel];
        EXPECT_EQ(CaptionOf(*pages[page]->panelList[panel]),
                  Localizator::GetValuesForKey(key)[Localizator::GetLangIndex(language)])
            << key;
      }
  }
}

TEST_F(StoryPagesBuilt, TheGuideSpeaksFromABubbleThatHangsAtItsHead) {
  PlayerData::LoadSaves();
  PlayerData::Init();
  // Marks every step as unseen; a seen step would show nothing, and there would be no bubble to
  // measure.
  PlayerData::DataProgress->GetData().IsStepShown.assign(PlayerProgressDataWrapper::NarrativeStepCount, false);
  NarrativeTutorialController* narrative = NarrativeTutorialController::Build(TutorialHand::Build());
  narrative->ShowStep(NarrativeStep::GameStart, {}, {}, 1.8f);
  // The guide rises for 0.8 s and the bubble grows after that. Measured earlier, the bubble's
  // scale would be near 0 and its rectangle would have almost no size.
  tutorialtest::RunTweens(1.6);
  engine::GameObject* character = ChildNamed(*narrative->game_object(), "Character");
  engine::GameObject* bubble = ChildNamed(*narrative->game_object(), "Bubble");
  engine::GameObject* tail = ChildNamed(*narrative->game_object(), "Tail");
  ASSERT_TRUE(character && bubble && tail);
  EXPECT_TRUE(character->get_component<engine::ui::Image>()->sprite) << "the guide is a picture";
  EXPECT_TRUE(bubble->get_component<engine::ui::Image>()->sprite) << "the bubble is a picture";
  EXPECT_TRUE(bubble->transform().is_child_of(&character->transform())) << "the bubble moves with the guide";
  const engine::Rect guide = WorldRectOf(*character), card = WorldRectOf(*bubble), pointer = WorldRectOf(*tail);
  EXPECT_GT(pointer.y_max(), card.y) << "the tail reaches into the bubble";
  EXPECT_LT(pointer.y, card.y) << "and hangs below it";
  // The tip is taken a tenth of the way in from the tail's lower left corner: for a tail 40 wide
  // and 50 high, 4 to the right and 5 up.
  EXPECT_TRUE(guide.contains({pointer.x + pointer.width * 0.1f, pointer.y + pointer.height * 0.1f}))
      << "its tip points into the guide's picture";
  // For a guide 500 high, the lower edge of the tail must be more than 300 above the guide's own
  // lower edge.
  EXPECT_GT(pointer.y, guide.y + guide.height * 0.6f) << "at the head, not the feet";
}

TEST_F(StoryPagesBuilt, TheHandPointsWithItsFingertipInBothPosesAndTakesItsTapPoseWhilePressing) {
  TutorialHand* hand = TutorialHand::Build();
  engine::GameObject* picture = ChildNamed(*hand->game_object(), "Picture");
  ASSERT_NE(picture, nullptr);
  // The same pivot is measured against both files, so a redrawn hand must keep its fingertip at
  // the same relative place in each.
  const engine::Vector2 pivot = picture->get_component<engine::RectTransform>()->pivot();
  for (const char* file : {"tutorial/hand.png", "tutorial/hand-tap.png"}) {
    SCOPED_TRACE(file);
    auto image = engine::SdlImageCodec::load_png((engine::Resources::default_root() / file).string());
    ASSERT_TRUE(image);
    const int w = image->width(), h = image->height();
    // An opaque corner would mean that the picture carries a background, and the check for a solid
    // finger below could then pass on that background.
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
      EXPECT_EQ(image->get_pixel(x, y).a, 0) << "a transparent ground at " << x << "," << y;
    // The pivot's y counts up from the bottom while pixel rows count down from the top, hence 1 -
    // y. With a pivot of (0.25, 0.75) and a picture of 200 by 200 the tip is pixel (50, 50), and
    // the two checks look at rows 54 and 42.
    const int tipX = static_cast<int>(pivot.x * w), tipY = static_cast<int>((1 - pivot.y) * h);
    EXPECT_GT(image->get_pixel(tipX, tipY + 4).a, 200) << "the finger just under the point";
    EXPECT_LT(image->get_pixel(tipX, tipY - 8).a, 60) << "nothing of the hand above it";
  }
  auto* image = picture->get_component<engine::ui::Image>();
  // A copy, not a reference, because the image's sprite is replaced during the press and the old
  // one is needed for comparison.
  const std::optional<engine::Sprite> pointing = image->sprite;
  ASSERT_TRUE(pointing);
  hand->Clicking(1, 1);
  // At 0.35 s the press is on, with the marker shown; 0.6 s later, at 0.95 s, it is over and the
  // first sprite must be back.
  tutorialtest::RunTweens(0.35);
  EXPECT_TRUE(hand->IsMarkerShown());
  ASSERT_TRUE(image->sprite);
  EXPECT_NE(image->sprite->texture.path(), pointing->texture.path()) << "the tap pose while pressed";
  tutorialtest::RunTweens(0.6);
  EXPECT_FALSE(hand->IsMarkerShown());
  EXPECT_EQ(image->sprite->texture.path(), pointing->texture.path()) << "pointing again";
}

}  // namespace
