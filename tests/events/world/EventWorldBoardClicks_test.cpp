/*
 * Takes an event world through its first visit by clicks and compares what is on screen with the
 * records the world keeps. The usual path runs from the map through the join question and the art
 * download to the open board; each stage needs the one before it finished, so the tests wait on
 * conditions between clicks. Other tests leave that path by declining to join, by losing the
 * content host, or by holding one amber too few. The board's objects and the world's records are
 * read separately, because closing a world removes the first and keeps the second.
 */
#include <gtest/gtest.h>

#include "WorldBoardOnScreen.h"
#include "board/CoinObjectScript.h"
#include "core/sound/SoundController.h"
#include "core/sound/SoundsList.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/services/Config.h"
#include "events/world/Balance.h"
#include "events/world/board/CreatureRenderingLogic.h"
#include "events/world/completion/ConversionButtonManager.h"
#include "events/world/hud/WorldHud.h"
#include "kit/GameHelper.h"
#include "kit/popups/DownloadingAssetsPopup.h"
#include "kit/popups/NoInternetPopup.h"
#include "support/KeepShot.h"

// A world played by hand: chosen on the space map, joined, its art downloaded, its eggs hatched and its creatures
// tapped and merged by clicks, and left by its close button.
namespace {

using namespace worldboard;

// Takes the clip name from the sound list and looks for a 2D source that is playing that clip now.
// A missing list entry gives false, so the test fails instead of crashing.
bool MergeSoundPlays() {
  const SoundItem* merge = SoundsList::Get("creature_merge");
  if (!merge) return false;
  // A source may have no clip, so the pointer is tested before its name is read.
  for (const auto& source : SoundController::Current().Sources2D())
    if (source->clip() && source->is_playing() && source->clip()->name() == merge->Audio) return true;
  return false;
}

// The amber pop-up on screen, or null.
const CoinObjectScript* ShownAmberPopUp(EventPool& pool) {
  engine::Transform* parent = pool.AmberObjectsParent.get();
  if (!parent) return nullptr;
  // The pool's parent can also hold inactive objects, so only an active child counts as on screen.
  // The first one found is returned, which is enough after a single tap.
  for (std::size_t i = 0; i < parent->child_count(); ++i) {
    engine::GameObject* child = parent->child(i)->game_object();
    if (child->active_self()) return child->get_component<CoinObjectScript>();
  }
  return nullptr;
}

class EventWorldBoardClicks : public WorldBoardTest {};

TEST_F(EventWorldBoardClicks, AJoinedWorldOpensWithTwoEggsThatHatchOnATapAndMergeByADrag) {
  OpenMap();
  ChoosePlanet(Raptors);
  ASSERT_NE(WaitForJoinQuestion<Raptors>(), nullptr);
  EXPECT_FALSE(IsOpen());
  ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Raptors), "Yes")));
  // The art comes through the download popup, from the content host.
  EXPECT_TRUE(game.RunUntil([&] { return game.Popup<DownloadingAssetsPopup>() != nullptr || IsOpen(); }, 60));
  ASSERT_TRUE(WaitOpened(Raptors));
  // Time for an unwanted invitation to turn up before the test states that there is none.
  game.Seconds(1.5);
  // The popup type depends on the world, so the lookup below cannot be satisfied by another
  // world's invitation.
  const PopupType Invitation = EventSeasonPopups::TypeOf<EventStartEventPopup>(Raptors);
  EXPECT_EQ(game.Popup<EventStartEventPopup>(Invitation), nullptr) << "joined: no invitation to the season after";
  // Comes after the check above, which it would otherwise make pointless by closing the very popup
  // it looks for.
  DismissInvitations();

  EventDataWrapper& world = World();
  ASSERT_NE(world.GetUnrewardedSeason(), nullptr) << "joined the running season";
  EXPECT_EQ(world.GetUnrewardedSeason()->Rank, -1);
  EXPECT_TRUE(world.IsFirstTimeOfOpeninigEventPlanet());
  EXPECT_TRUE(world.IsFirstSeenEventPopup());
  ASSERT_NE(EventAssetsDB::Current(), nullptr);
  // Still the exact starting amount after all the waiting, because no creature has hatched yet to
  // earn anything.
  EXPECT_EQ(world.Amber(), 2000);
  ASSERT_EQ(Pool().GetAllEggs().size(), 2u);
  EXPECT_TRUE(Pool().GetAllCreatures().empty());
  engine::GameObject* background = game.Find("WorldOfRaptorsEventController/Board/Background");
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->get_component<engine::SpriteRenderer>()->has_sprite()) << "the world's own background";

  // The HUD: 2000 amber held, and the first egg of the season priced 3000, red while the amber does not reach it.
  ASSERT_NE(game.Find("WorldOfRaptorsEventController/Canvas/Hud")->get_component<WorldHud>(), nullptr);
  BuyEggButton& eggButton = *Controller().buyEggButton;
  EXPECT_EQ(Controller().ambersInfo->nowAmberInfoText->get_text(), GameHelper::FormatPrice(2000, true));
  // The price of 3000 is above the 2000 held, so the text must have the no-amber colour.
  EXPECT_EQ(eggButton.GetNextPrice(), 3000);
  EXPECT_EQ(eggButton.priceText->get_text(), GameHelper::FormatPrice(3000, true));
  EXPECT_EQ(eggButton.priceText->color, eggButton.noAmbersColor);
  gametest::KeepShot(game.Screenshot(), "event-world-opened.png");

  for (Egg* egg : Pool().GetAllEggs()) ASSERT_TRUE(TapEgg(*egg));
  // The level popups are answered before the board is tapped again, so they do not take the clicks
  // meant for the creatures.
  AnswerNewLevels();
  ASSERT_EQ(OfLevel(0).size(), 2u) << "each egg hatched into a first-level creature";
  gametest::KeepShot(game.Screenshot(), "event-world-hatched.png");
  EXPECT_TRUE(Pool().GetAllEggs().empty());
  // Hatching has to change the world's records as well as the objects on the board, so both are
  // compared.
  EXPECT_TRUE(world.GetEggs()->empty());
  EXPECT_EQ(world.GetCreatures()->size(), 2u);

  // A tap credits the creature's amber once, through the board; the planet's coins stay.
  const double coins = PlayerData::DataResources->Coins();
  const double amber = world.Amber();
  Creature* tapped = OfLevel(0)[0];
  ASSERT_TRUE(TapCreature(*tapped));
  game.Frames(2);
  // The world's tick may have paid meanwhile: take it out.
  EXPECT_GE(world.Amber(), amber + 1);
  // The tap pays 1 and a tick of the two creatures pays 2: a gain of 1 passes, and so does 3,
  // which leaves 2 once the tap is taken off.
  EXPECT_LT(world.Amber() - amber - 1, 5) << "one tap's amber and at most a tick of 2 a second";
  const CoinObjectScript* popUp = ShownAmberPopUp(Pool());
  ASSERT_NE(popUp, nullptr);
  EXPECT_EQ(popUp->Text()->text(), "+1");
  // The pop-up is driven by CoinObjectScript, so it gets time to play before the coins are
  // compared with the amount read before the tap.
  game.Seconds(1.5);
  EXPECT_EQ(PlayerData::DataResources->Coins(), coins) << "the pop-up only shows";

  std::vector<Creature*> pair = OfLevel(0);
  ASSERT_EQ(pair.size(), 2u);
  ASSERT_TRUE(DragMerge(*pair[0], *pair[1]));
  // Asked straight after the merge, while the sound is still playing.
  EXPECT_TRUE(MergeSoundPlays());
  ASSERT_EQ(OfLevel(1).size(), 1u);
  ASSERT_EQ(world.GetCreatures()->size(), 1u);
  // Ids count levels from 0, so two creatures of level 0 leave a single record with Id 1.
  EXPECT_EQ(world.GetCreatures()->front()->Id, 1);
  AnswerNewLevels();
  gametest::KeepShot(game.Screenshot(), "event-world-merged.png");

  // Closing returns to the map; the amber keeps flowing.
  ASSERT_TRUE(game.Click(game.Find("WorldOfRaptorsEventController/Canvas/Hud/CloseButton")));
  game.Seconds(1);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Map().IsClosed());
  EXPECT_TRUE(Pool().GetAllCreatures().empty()) << "hidden, the records kept";
  EXPECT_EQ(world.GetCreatures()->size(), 1u);
  const double closedAmber = world.Amber();
  // Slightly more than two seconds, so the world's once-a-second income has to arrive at least
  // once while the world is closed.
  game.Seconds(2.1);
  EXPECT_GT(world.Amber(), closedAmber);
}

TEST_F(EventWorldBoardClicks, DecliningTheJoinQuestionKeepsTheWorldClosed) {
  OpenMap();
  ChoosePlanet(Bugs);
  ASSERT_NE(WaitForJoinQuestion<Bugs>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Bugs), "Close")));
  // Long enough for a download or an opening world to show up if the refusal had been ignored.
  game.Seconds(2);
  EXPECT_FALSE(IsOpen(Bugs));
  // No unrewarded season means the world was not joined; the first test finds one here after
  // answering Yes.
  EXPECT_EQ(World(Bugs).GetUnrewardedSeason(), nullptr);
  EXPECT_FALSE(Map().IsClosed()) << "the map stays";
  EXPECT_EQ(game.Popup<DownloadingAssetsPopup>(), nullptr);
}

TEST_F(EventWorldBoardClicks, AFailedDownloadLeavesTheWorldClosedBehindTheNoInternetPopupAndTheNextTryOpensIt) {
  OpenMap();
  ChoosePlanet(Raptors);
  ASSERT_NE(WaitForJoinQuestion<Raptors>(), nullptr);
  // Nothing answers there.
  engine::Config::instance().load_text(R"({"ContentHost": "http://127.0.0.1:9/"})", "unreachable host");
  ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Raptors), "Yes")));
  ASSERT_TRUE(game.WaitFor([] { return PopupSystem::Instance()->GetActivePopup<NoInternetPopup>() != nullptr; }));
  NoInternetPopup* noInternet = game.Popup<NoInternetPopup>();
  // Waits until the popup says it can be dismissed, so the click on Ok is not lost while it is
  // still opening.
  ASSERT_TRUE(game.RunUntil([noInternet] { return noInternet->IsAvailableForBackPressing(); }, 120));
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Map().IsClosed()) << "the map stays";
  ASSERT_TRUE(game.Click(game.InPopup<NoInternetPopup>("Ok")));

  engine::Config::instance().clear();  // the built-in content host
  // No join question is awaited this time, because the Yes above already joined the season
  // although the download failed.
  ChoosePlanet(Raptors);
  ASSERT_TRUE(WaitOpened(Raptors)) << "joined at the first try, so the world opens once its art has come";
}

TEST_F(EventWorldBoardClicks, TheEggButtonBuysAtThePriceAndNotWithOneAmberLess) {
  OpenAsPlayer<Raptors>();
  EventDataWrapper& world = World();
  // Eggs are numbered from 1 for the price, so this is the first purchase of the season and
  // GetPriceForEgg(2) below is the one after it.
  const double price = EventWorld::Balance::GetPriceForEgg(1);
  engine::GameObject* button = game.Find("WorldOfRaptorsEventController/Canvas/Hud/EggButton/Egg");
  ASSERT_NE(button, nullptr);
  BuyEggButton& eggButton = *Controller().buyEggButton;

  struct Case {
    double held;
    bool buys;
  };
  // The refused case comes first because a purchase raises the number of bought eggs, and price
  // would then no longer be what the button asks.
  for (const Case& c : {Case{price - 1, false}, Case{price, true}}) {
    SCOPED_TRACE(c.held);
    // Emptied and then filled, so the world holds exactly the row's amount: 2999 and then 3000 for
    // a price of 3000. The two frames let the button take on its new colour.
    world.RemoveAmber(world.Amber());
    world.AddAmber(c.held, false);
    game.Frames(2);
    EXPECT_EQ(eggButton.priceText->color, c.buys ? eggButton.white : eggButton.noAmbersColor);
    const std::size_t eggs = world.GetEggs()->size();
    const int bought = world.AmountOfBoughtEggs();
    ASSERT_TRUE(game.Click(button));
    game.Frames(2);
    EXPECT_EQ(world.GetEggs()->size(), eggs + (c.buys ? 1 : 0));
    EXPECT_EQ(world.AmountOfBoughtEggs(), bought + (c.buys ? 1 : 0));
    // After the purchase 3000 - 3000 leaves 0, well under the bound of 1.
    EXPECT_LT(world.Amber(), c.buys ? 1.0 : price) << "the price is taken only on a purchase";
  }
  EXPECT_EQ(eggButton.priceText->get_text(), GameHelper::FormatPrice(EventWorld::Balance::GetPriceForEgg(2), true));
  // The purchase left too little for the next egg: the reward chest is offered.
  game.Seconds(1);
  EXPECT_TRUE(Controller().vAChestEventObject->IsShown());
}

TEST_F(EventWorldBoardClicks, AWorldsPlanetWobblesUntilThePlayerFirstOpensTheWorld) {
  OpenMap();
  engine::GameObject* planet = game.Find("EventPlanetWorldOfRaptors");
  ASSERT_NE(planet, nullptr);
  ASSERT_NE(planet->get_component<ConversionButtonManager>(), nullptr);
  // Compares the planet's scale across 0.15 seconds, so each call also moves the game forward. Any
  // difference at all counts as wobbling.
  auto wobbles = [&] {
    const engine::Vector3 before = planet->transform().local_scale();
    game.Seconds(0.15);
    return planet->transform().local_scale() != before;
  };
  EXPECT_TRUE(wobbles()) << "the season runs and the world was never opened";
  const engine::Vector3 at = planet->transform().position();
  // Scrolls without animation to bring the planet into view, and the step after it lets the new
  // position take effect before the click.
  Map().ScrollToPosition({at.x, at.y}, 0);
  game.Step();
  ASSERT_TRUE(game.Click(game.Find("EventPlanetWorldOfRaptors/Planet")));
  // The tap alone stops the wobble, before the join question has been answered.
  EXPECT_FALSE(wobbles()) << "still once tapped";
  ASSERT_NE(WaitForJoinQuestion<Raptors>(), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Raptors), "Yes")));
  ASSERT_TRUE(WaitOpened(Raptors));
  DismissInvitations();
  ASSERT_TRUE(game.Click(game.Find("WorldOfRaptorsEventController/Canvas/Hud/CloseButton")));
  // The map must be open and unblocked again first; otherwise a still planet could simply mean
  // that the map is not running.
  ASSERT_TRUE(game.RunUntil([] { return !Map().IsClosed() && !Map().IsBlocked(); }, 600));
  EXPECT_FALSE(wobbles()) << "for good once the world was opened";
}

}  // namespace
