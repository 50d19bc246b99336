// The bought boosters as a player meets them: the store's purchase dialog answered by clicks, the strange chest's
// contents stepped through, the creature pack's boxes and the creature chest on the board, the booster of a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/CatServices.h"
#include "board/CreaturePackBoxController.h"
#include "board/GameController.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "core/time/TimeController.h"
#include "economy/BoostersController.h"
#include "economy/CreatureChestController.h"
#include "economy/CreaturePackController.h"
#include "economy/CreatureStorePopup.h"
#include "economy/CreaturesChest.h"
#include "economy/MegaTapController.h"
#include "economy/StrangeChestController.h"
#include "economy/StrangeChestRewardPopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "economy/store/StoreElem.h"
#include "economy/store/StoreSpecials.h"
#include "engine/ui/Text.h"
#include "kit/popups/PopupSystem.h"
#include "platform/LocalPurchaseDialog.h"
#include "screens/GuiController.h"
#include "screens/hud/MoneyInformationPanel.h"
#include "screens/hud/TopPanelInfo.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;
using gametest::KeepShot;

// Keeps only the digits, so a check does not depend on the separators or unit letters of a time
// text: 02:30 and 02h 30m both become 0230.
std::string Digits(std::string text) {
  std::erase_if(text, [](char ch) { return ch < '0' || ch > '9'; });
  return text;
}

// A player who saved before, with a few diamonds.
SaveData PlayerSave(uint64_t diamonds) {
  SaveData save;
  save.SaveCount = 7;
  save.ResourcesData.Diamonds = diamonds;
  save.ResourcesData.SpendedResourcesForUpgrades.IsGivenBack = true;
  save.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  // Not the first session: the store offers its boosters.
  save.StatisticData.Session = 4;
  return save;
}

// Reads the save back from storage, so a check on it proves that something was written and not
// merely changed in memory.
std::shared_ptr<SaveData> Stored() { return SaveController::LoadPrefData<SaveData>("Data"); }

// Looks for the first stored timer of this kind, skipping null entries. The duration is its end
// minus its start in seconds, and is left untouched when no such timer is found.
bool SavedTimer(TypeTimer kind, double* duration = nullptr) {
  auto save = Stored();
  if (!save) return false;
  for (const auto& timer : save->TimersData.Timers)
    if (timer && timer->TypeTimer == kind) {
      if (duration) *duration = timer->TimeEnd - timer->TimeStart;
      return true;
    }
  return false;
}

using gametest::Planet;
using gametest::Field;

// Region 0 holding just that many creatures.
void FillRegionZero(int creatures) {
  // All four lists are emptied, since boxes and capsules left lying would take up places too and
  // spoil the counts the pack tests rely on.
  Field().Cretures.clear();
  Field().Capsules.clear();
  Field().StoreBoxes.clear();
  Field().CreaturePackBoxes.clear();
  for (int i = 0; i < creatures; ++i) Field().Cretures.push_back(std::make_shared<CreatureItem>(0, 0));
}

class BoostersClicks : public ::testing::Test {
 protected:
  // Each test calls this itself, because the save has to be written before the game starts and
  // loads it. A failed ASSERT here leaves only this helper, not the test that called it.
  void Start(const SaveData& save) {
    ASSERT_TRUE(SaveController::SavePrefData("Data", save));
    ASSERT_TRUE(game.StartGame());
    game.Seconds(1);
  }
  // The store opened from the top bar's button, its special's tile shown.
  StoreDiamondPopup* OpenStoreWithTile(const std::string& nameKey) {
    // Null means that the store button could not be clicked or that the special has no tile.
    // Callers have to check for it before they use the store.
    if (!game.Click(game.Find("Store"))) return nullptr;
    game.Seconds(1);
    if (!game.InPopup<StoreDiamondPopup>("Tile " + nameKey + "/Buy")) return nullptr;
    return game.Popup<StoreDiamondPopup>();
  }
  // Buy on the special's tile, then Buy in the purchasing service's dialog.
  void BuyThroughTheDialog(const std::string& nameKey) {
    ASSERT_NE(OpenStoreWithTile(nameKey), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup<StoreDiamondPopup>("Tile " + nameKey + "/Buy")));
    // Checked with no time passing after the click, so the dialog must open at once. Its own Buy
    // button is looked up from the scene, as the dialog is not part of the store popup.
    ASSERT_TRUE(platform::LocalPurchaseDialog::IsOpen());
    ASSERT_TRUE(game.Click(game.Find("LocalPurchase/Sheet/Buy")));
    game.Seconds(0.5);
    ASSERT_FALSE(platform::LocalPurchaseDialog::IsOpen());
  }
  void CloseStore() {
    // Does nothing to a store that is already closed, but the second after it still passes, which
    // gives windows queued behind the store time to appear.
    if (game.Popup<StoreDiamondPopup>()) game.Click(game.InPopup<StoreDiamondPopup>("Close"));
    game.Seconds(1);
  }
  GameDriver game;
};

TEST_F(BoostersClicks, ASavedBoosterShowsOnTheMainWindowDoublesTheIncomeAndHidesWhenItEnds) {
  SaveData save = PlayerSave(3);
  // Saved on a clock well before now, running long after it.
  save.LastSaveSynchronized = 1e9;
  auto booster = std::make_shared<TimerObject>();
  // The timer starts 100 s before the saved clock and ends at 1e11 s, thousands of years ahead, so
  // it is still running whatever the real date is. The list at the end tells which booster the
  // timer stands for.
  booster->Initialize(TypeTimer::BoosterTimer, 1e9 - 100, 1e11, {static_cast<int32_t>(TypeBooster::Money2xTimer)});
  save.TimersData.Timers.push_back(booster);
  Start(save);
  BoostersController* boosters = BoostersController::Instance();
  ASSERT_NE(boosters, nullptr);
  ASSERT_TRUE(boosters->IsBoosterActive(TypeBooster::Money2xTimer));
  engine::GameObject* indicator = game.Find("BoosterIndicator");
  ASSERT_NE(indicator, nullptr) << "shown";
  auto* text = indicator->transform().find("Time")->game_object()->get_component<engine::Text>();
  EXPECT_FALSE(Digits(text->text).empty()) << "hours and minutes";
  EXPECT_EQ(CatServices::IsMegaTapActive(), false);
  EXPECT_EQ(CoinsPerSecond::GetTempBonusFactor(), 2);
  const TopPanelInfo* top = GuiController::Instance()->GetTopPanel();
  EXPECT_EQ(top->incomeText->color, MoneyInformationPanel::BoostedIncomeColor) << "the income shows boosted";
  // Two and a half hours left, as the shot shows it.
  const double start = TimeController::Instance().GetCurrentTime();
  // Moves the end of the live timer instead of waiting: 9000 s is 2 h 30 min.
  boosters->GetActiveBooster(TypeBooster::Money2xTimer)->TimeEnd = start + 9000;
  game.Seconds(1.1);
  // Once any of the time has passed, whole minutes round down to 2 h 29 min, so both readings are
  // right.
  EXPECT_TRUE(Digits(text->text) == "0230" || Digits(text->text) == "0229") << text->text;
  KeepShot(game.Screenshot(), "booster-indicator.png");

  // Half a minute left: minutes and seconds, then it ends.
  const double now = TimeController::Instance().GetCurrentTime();
  boosters->GetActiveBooster(TypeBooster::Money2xTimer)->TimeEnd = now + 30;
  game.Seconds(1.2);
  // Under an hour the leading pair of digits is minutes, so half a minute shows 00 first.
  EXPECT_EQ(Digits(text->text).substr(0, 2), "00");
  // Jumps the clock to one second past the end, which spares the test running the remaining half
  // minute.
  TimeController::Instance().HardSetSyncTime(now + 31);
  game.Seconds(1);
  EXPECT_FALSE(boosters->IsBoosterActive(TypeBooster::Money2xTimer));
  EXPECT_EQ(game.Find("BoosterIndicator"), nullptr) << "hidden";
  EXPECT_EQ(CoinsPerSecond::GetTempBonusFactor(), 1);
  game.Seconds(3.5);  // the autosaver
  EXPECT_FALSE(SavedTimer(TypeTimer::BoosterTimer)) << "gone from the save";
}

TEST_F(BoostersClicks, AMegaTapBoughtInTheDialogShowsItsTimerAndMakesTapsCountTenTimes) {
  Start(PlayerSave(3));
  // Makes sure the timer found later comes from the purchase and was not there from the start.
  EXPECT_EQ(game.Find("MegaTapTimer"), nullptr);
  BuyThroughTheDialog("megatap");
  EXPECT_TRUE(MegaTapController::IsActive());
  EXPECT_TRUE(CatServices::IsMegaTapActive()) << "the board's taps ask it";
  double duration = 0;
  // Read straight after the purchase, without waiting for the autosaver, so the purchase itself
  // has to save.
  EXPECT_TRUE(SavedTimer(TypeTimer::MegaTapTimer, &duration)) << "saved with the purchase";
  EXPECT_EQ(duration, 14400);
  CloseStore();
  // Confirms the goods windows that follow the purchase. The limit of three keeps a window that
  // will not close from looping forever.
  for (int i = 0; i < 3 && game.Popup<TakeDiamondGoodsPopup>(); ++i) {
    game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes"));
    game.Seconds(1);
  }
  engine::GameObject* timer = game.Find("MegaTapTimer");
  ASSERT_NE(timer, nullptr);
  const std::string shown = Digits(timer->transform().find("Time")->game_object()->get_component<engine::Text>()->text);
  // Four hours were bought and a few seconds may have gone by, so 3 h 59 min is as good as 4 h.
  EXPECT_TRUE(shown == "0359" || shown == "0400") << shown;
  KeepShot(game.Screenshot(), "mega-tap-timer.png");
}

TEST_F(BoostersClicks, TheStrangeChestPaysAndItsPopupShowsTheContentsOneByOne) {
  Start(PlayerSave(3));
  // The store sells it from the fourth region of the first planet on.
  auto& regions = Planet().GetData().PlanetProgressData.OpenedRegions;
  while (regions.size() < 4) regions.push_back(std::make_shared<RegionInfo>());
  // Counted before buying, because the chest adds its 20 creatures to whatever the new game
  // already placed.
  const std::size_t creatures = Field().Cretures.size();
  BuyThroughTheDialog("strangechest");
  // The player started with 3 diamonds and the chest pays 100.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 103u);
  EXPECT_EQ(Field().Cretures.size(), creatures + 20);
  EXPECT_TRUE(StrangeChestController::IsActiveX2Coins());
  double duration = 0;
  EXPECT_TRUE(SavedTimer(TypeTimer::StrangeChest, &duration));
  EXPECT_EQ(duration, 172800);
  auto save = Stored();
  EXPECT_EQ(save->ResourcesData.Diamonds, 103u) << "saved with the purchase";
  CloseStore();

  // The goods window first; its close opens the chest's contents.
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<TakeDiamondGoodsPopup>() != nullptr; }, 120));
  game.Seconds(0.5);
  ASSERT_TRUE(game.Click(game.InPopup<TakeDiamondGoodsPopup>("Yes")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Popup<StrangeChestRewardPopup>() != nullptr; }, 300));
  game.Seconds(1);
  auto* popup = game.Popup<StrangeChestRewardPopup>();
  // The number of rows depends on which creatures the chest gave, so it is read from the reward
  // list and not fixed here.
  const std::size_t rows = StrangeChestController::GetRewardList().size();
  ASSERT_GE(rows, 4u) << "diamonds, coins, double income and at least one creature";
  EXPECT_EQ(popup->counterRewardText->text, "1/" + std::to_string(rows));
  EXPECT_EQ(popup->rewardText->text, "+100");
  KeepShot(game.Screenshot(), "strange-chest-popup.png");
  ASSERT_TRUE(game.Click(game.InPopup<StrangeChestRewardPopup>("Next")));
  EXPECT_EQ(popup->counterRewardText->text, "2/" + std::to_string(rows));
  ASSERT_TRUE(game.Click(game.InPopup<StrangeChestRewardPopup>("Next")));
  // Two clicks on Next have led from row 1 to row 3, the double income.
  EXPECT_EQ(Digits(popup->rewardText->text), "4800") << "48 hours of double income";
  // Starts at 2 for the two clicks already made, so Next is pressed once per row in total. With 4
  // rows the third click reaches row 4 and the fourth goes past it, where Next and the counter
  // give way to Finish.
  for (std::size_t i = 2; i < rows; ++i) ASSERT_TRUE(game.Click(game.InPopup<StrangeChestRewardPopup>("Next")));
  EXPECT_EQ(game.InPopup<StrangeChestRewardPopup>("Counter"), nullptr) << "the counter hides after the last row";
  EXPECT_EQ(game.InPopup<StrangeChestRewardPopup>("Next"), nullptr);
  ASSERT_TRUE(game.Click(game.InPopup<StrangeChestRewardPopup>("Finish")));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<StrangeChestRewardPopup>(), nullptr);
  EXPECT_NE(game.Find("StrangeChestTimer"), nullptr) << "the double income's time shows";
}

TEST_F(BoostersClicks, APackDropsIntoTheFreePlacesOfRegionZeroWithItsBar) {
  Start(PlayerSave(3));
  // Ten creatures in a region that takes 16 items leave 6 free places, so 6 of the 128 boxes drop
  // at first and the bar shows 122.
  FillRegionZero(10);
  ASSERT_TRUE(StoreSpecials::Grant("com.vontaro.glimmora.creatures.pack.1"));
  game.Seconds(0.5);
  EXPECT_EQ(Field().CreaturePackBoxes.size(), 6u) << "region 0 fills up to 16 items";
  for (const auto& box : Field().CreaturePackBoxes) EXPECT_EQ(box->IdCat, 0) << "pack 1 holds creature 0";
  engine::GameObject* bar = game.Find("CreaturePackBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->transform().find("Count")->game_object()->get_component<engine::Text>()->text, "122/128");
  game.Seconds(1);
  EXPECT_EQ(Field().CreaturePackBoxes.size(), 6u) << "no more until a place frees";
  KeepShot(game.Screenshot(), "creature-pack-bar.png");
  // Frees a single place, so exactly one more box may drop: 7 on the board and 121 left.
  Field().Cretures.pop_back();
  game.Seconds(0.2);
  EXPECT_EQ(Field().CreaturePackBoxes.size(), 7u);
  EXPECT_EQ(CreaturePackController::GetCreaturesLeft(), 121);
  EXPECT_EQ(PlayerData::DataProgress->InAppPackCreaturesLevel(), 1);

  // A pack bought while one drops waits for it.
  StoreSpecials::GrantOrOwe("com.vontaro.glimmora.creatures.pack.2");
  EXPECT_EQ(PlayerData::DataResources->GetData().OwedStorePurchases.size(), 1u);
  EXPECT_EQ(CreaturePackController::GetCreaturesLeft(), 121) << "the boxes left are not set again";

  // On another planet nothing drops and the bar hides.
  PlayerData::DataPlanets->CreatePlanet(3);
  PlayerData::DataPlanets->SetCurrentPlanet(3);
  game.Seconds(0.5);
  // The count stands still while another planet is current, so the boxes are kept for the return
  // and not lost.
  EXPECT_EQ(CreaturePackController::GetCreaturesLeft(), 121);
  EXPECT_EQ(game.Find("CreaturePackBar"), nullptr);
  PlayerData::DataPlanets->SetCurrentPlanet(0);

  // The last box: the bar goes, and the waiting pack starts.
  PlayerData::DataProgress->SetInAppPackCreaturesLeft(1);
  FillRegionZero(0);
  game.Seconds(0.5);
  EXPECT_TRUE(PlayerData::DataResources->GetData().OwedStorePurchases.empty());
  EXPECT_EQ(PlayerData::DataProgress->InAppPackCreaturesLevel(), 2);
  EXPECT_EQ(CreaturePackController::GetCreatureID(), 1) << "pack 2 holds creature 1";
  EXPECT_TRUE(CreaturePackController::IsPackActive());
  game.Seconds(3.5);  // the autosaver
  auto save = Stored();
  EXPECT_EQ(save->ProgressData.InAppPackCreaturesID, 1);
  // Compared with the live count and not a fixed number, since how many boxes of the second pack
  // have dropped by now is not the point here.
  EXPECT_EQ(save->ProgressData.InAppPackCreaturesLeft, PlayerData::DataProgress->InAppPackCreaturesLeft());
  EXPECT_FALSE(save->PlanetsData.PlanetsList[0]->PlanetResourceData.CreaturePackBoxes.empty()) << "boxes are saved";
}

TEST_F(BoostersClicks, AfterThe128thBoxTheBarHidesAndThePackIsDone) {
  Start(PlayerSave(3));
  // Fifteen creatures leave one free place, just enough for the pack's last box.
  FillRegionZero(15);
  ASSERT_TRUE(StoreSpecials::Grant("com.vontaro.glimmora.creatures.pack.1"));
  // Set after the grant, which starts the pack at its full count, and before any time passes, so
  // the first box to drop is also the last.
  PlayerData::DataProgress->SetInAppPackCreaturesLeft(1);
  game.Seconds(0.5);
  EXPECT_FALSE(CreaturePackController::IsPackActive());
  EXPECT_EQ(Field().CreaturePackBoxes.size(), 1u);
  EXPECT_EQ(game.Find("CreaturePackBar"), nullptr);
  // With every place free again, a pack that was not really finished would drop more boxes now.
  FillRegionZero(0);
  game.Seconds(0.5);
  EXPECT_TRUE(Field().CreaturePackBoxes.empty()) << "nothing more drops";
}

TEST_F(BoostersClicks, TheCreatureStoresChestBlocksTheScreenFromTheStoresCloseUntilItsCreaturesAreMade) {
  Start(PlayerSave(3));
  GuiController* gui = GuiController::Instance();
  // Ten creatures opened: the chest gives two of 5 to 7 and eight of 0 to 4.
  PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
  // Opens the missing creatures up to id 9, six to a region, so ids 6 to 9 belong to region 1.
  // Which creatures are open decides what the chest may give.
  for (int id = progress.GetNumberOpenedCreatures(); id < 10; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  PlayerData::DataProgress->SetLootboxUnlockCounter(2);
  gui->Refresh(false);
  game.Step();
  ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/CreatureStore")));
  ASSERT_TRUE(game.RunUntil(
      [&] {
        // Waits for the store to accept the back key and not just to exist, so the click below
        // does not land while it is still opening.
        CreatureStorePopup* store = game.Popup<CreatureStorePopup>();
        return store && store->IsAvailableForBackPressing();
      },
      120));
  CreatureStorePopup* store = game.Popup<CreatureStorePopup>();
  const std::size_t creatures = Field().Cretures.size();
  ASSERT_TRUE(game.Click(store->chestFreeButton.get()));
  EXPECT_TRUE(Planet().PlanetResourceData->HasBoughtChest());
  // The flag reaches storage before any creature is made. If the game closes while the chest is
  // falling, the next start can see that it is still owed.
  EXPECT_TRUE(Stored()->PlanetsData.PlanetsList[0]->PlanetResourceData.HasBoughtChest) << "saved as it starts";
  ASSERT_TRUE(game.RunUntil([&] { return gui->blockPanelOfMainCanvas->active_self(); }, 60))
      << "blocked once the store has closed";
  EXPECT_TRUE(gui->blockPanelOfTopbarCanvas->active_self());
  game.Seconds(0.9);
  // Guards against creatures being made too early: the chest is on its way, the count must not
  // have moved and the screen stays blocked.
  EXPECT_EQ(Field().Cretures.size(), creatures) << "still falling";
  EXPECT_TRUE(gui->blockPanelOfMainCanvas->active_self());
  KeepShot(game.Screenshot(), "creature-chest.png");
  ASSERT_TRUE(game.RunUntil([&] { return Field().Cretures.size() == creatures + 10; }, 180));
  EXPECT_FALSE(gui->blockPanelOfMainCanvas->active_self());
  EXPECT_FALSE(gui->blockPanelOfTopbarCanvas->active_self());
  EXPECT_FALSE(Planet().PlanetResourceData->HasBoughtChest());
  EXPECT_FALSE(CreatureChestController::Instance()->chest->IsOut());
  // New creatures are appended, so the chest's ten begin at the old count, with the two higher
  // ones first.
  for (std::size_t i = 0; i < 10; ++i) {
    const int id = Field().Cretures[creatures + i]->Id;
    if (i < 2) {
      EXPECT_TRUE(id >= 5 && id <= 7) << i << ": " << id;
    } else {
      EXPECT_TRUE(id >= 0 && id <= 4) << i << ": " << id;
    }
  }
  auto save = Stored();
  // The cleared flag and the ten creatures have to be in the same save. A save with the flag still
  // set would give the chest again at the next start, and one without the creatures would lose
  // them.
  EXPECT_FALSE(save->PlanetsData.PlanetsList[0]->PlanetResourceData.HasBoughtChest);
  EXPECT_EQ(save->PlanetsData.PlanetsList[0]->PlanetResourceData.Cretures.size(), creatures + 10);
}

TEST_F(BoostersClicks, WithTheSpaceMapOpenTheChestDoesNotBlockTheScreen) {
  Start(PlayerSave(3));
  GuiController* gui = GuiController::Instance();
  gui->OpenSpaceScreen(false);
  game.Seconds(1);
  ASSERT_FALSE(gui->IsSpaceMapClosed());
  CreatureChestController::Instance()->CreateChest(3);
  // A popup comes and goes meanwhile.
  StoreDiamondPopup::RegisterTemplate();
  // The closing of a popup is when the chest would otherwise block the screen, as it does after
  // the creature store closes, so one is opened and closed while the chest is under way.
  ASSERT_NE(PopupSystem::Instance()->OpenPopup<StoreDiamondPopup>(), nullptr);
  game.Seconds(1);
  EXPECT_FALSE(gui->blockPanelOfMainCanvas->active_self());
  game.Popup<StoreDiamondPopup>()->PressNo();
  game.Seconds(2);
  EXPECT_FALSE(gui->blockPanelOfMainCanvas->active_self());
  EXPECT_FALSE(gui->blockPanelOfTopbarCanvas->active_self());
}

}  // namespace

namespace {

TEST(BoostersRestart, AChestTheGameClosedOnIsGivenAgainAtTheNextStart) {
  // Declared outside the block because both must outlive the first game, which ends with it before
  // the second driver is made.
  std::shared_ptr<SaveData> save;
  std::size_t creatures = 0;
  {
    GameDriver game;
    ASSERT_TRUE(SaveController::SavePrefData("Data", PlayerSave(3)));
    ASSERT_TRUE(game.StartGame());
    game.Seconds(1);
    creatures = Field().Cretures.size();
    CreatureChestController::Instance()->CreateChest(10);
    // No time passes between creating the chest and this read, so the snapshot has the flag set
    // and none of the ten creatures.
    save = Stored();  // written as the chest started, before it opened
  }
  ASSERT_TRUE(save);
  ASSERT_TRUE(save->PlanetsData.PlanetsList[0]->PlanetResourceData.HasBoughtChest);
  GameDriver game;
  // Puts the snapshot back, so the second game starts from that very moment whatever the first one
  // stored later.
  ASSERT_TRUE(SaveController::SavePrefData("Data", *save));
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(game.RunUntil([&] { return Field().Cretures.size() >= creatures + 10; }, 300));
  EXPECT_FALSE(Planet().PlanetResourceData->HasBoughtChest());
  EXPECT_FALSE(Stored()->PlanetsData.PlanetsList[0]->PlanetResourceData.HasBoughtChest);
}

TEST(BoostersRestart, OwedSpecialsAreGrantedOnceTheBoardIsUpAndAnUnknownOneIsDropped) {
  // Made before the game so that it also catches lines logged during the start.
  gametest::LogLines log;
  GameDriver game;
  SaveData save = PlayerSave(3);
  // One id that can be granted and one that names no special. Both have to leave the list, or the
  // unknown one would come up again at each start.
  save.ResourcesData.OwedStorePurchases = {"com.vontaro.glimmora.megatap", "com.vontaro.glimmora.creatures.pack.9"};
  ASSERT_TRUE(SaveController::SavePrefData("Data", save));
  ASSERT_TRUE(game.StartGame());
  game.Seconds(1);
  EXPECT_TRUE(MegaTapController::IsActive());
  EXPECT_TRUE(PlayerData::DataResources->GetData().OwedStorePurchases.empty());
  EXPECT_EQ(log.with("owed id com.vontaro.glimmora.creatures.pack.9 names no special; dropped").size(), 1u);
  // The emptied list must be stored too, otherwise the next start would grant the mega tap a
  // second time.
  EXPECT_TRUE(Stored()->ResourcesData.OwedStorePurchases.empty());
}

}  // namespace
