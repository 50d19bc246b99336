// The creature store as a player reaches it: the menu's button, its rows' buttons, the chest and the gift.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/CreaturesDB.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/data/TypeTutorialScenario.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/Balance.h"
#include "economy/CatShopElem.h"
#include "economy/CreatureChestController.h"
#include "economy/CreatureStorePopup.h"
#include "economy/CreaturesChest.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/store/NoCoinsPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "kit/GameHelper.h"
#include "kit/popups/NoRoomPopup.h"
#include "kit/popups/PopupSystem.h"
#include "screens/GuiController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"

namespace {

using gametest::GameDriver;
using gametest::KeepShot;

// VideoRow gets the random draw as an argument, so the choice can be tested without a generator.
// Of 5 rows the first opening gives 5 - 2 = 3; later a draw of 0.7 gives 5 - 3 = 2 and 0.71 gives
// 3. Of 3 rows the third-last would be row 0, so the answer is -1.
TEST(CreatureStoreVideoRowTest, IsTheSecondLastAtFirstThenMostlyTheThirdLastAndNeverRowZero) {
  struct Case {
    int count;
    bool first;
    float draw;
    // The row's index, or -1 when no row offers a video.
    int expected;
  } cases[] = {
      {5, true, 0.1f, 3},   {5, true, 0.9f, 3},    // the first opening: the second-last whatever the draw
      {5, false, 0.7f, 2},  {5, false, 0.71f, 3},  // later: the third-last when the draw is 0.7 or less
      {3, false, 0.2f, -1}, {3, true, 0.2f, 1},    // row 0 never offers it
      {2, true, 0.5f, -1},  {1, true, 0.5f, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CreatureStorePopup::VideoRow(c.count, c.first, c.draw), c.expected)
        << c.count << " rows, first " << c.first << ", draw " << c.draw;
}

// The search starts at the highest opened id. With {2, 0, 1, 0}, id 3 has none and nothing single
// above it, id 2 is seen alone and id 1 is the gap below it. The answer is 2, the single one's id
// and not the gap's, and it stands before the pair at id 0 can stop the walk.
TEST(CreatureStoreHintTest, WalksDownToACreatureNoneOfWhichIsOnTheFieldUnderOneSeenAlone) {
  struct Case {
    const char* name;
    std::vector<int> field;  // count on the field by id
    // One answer for all ids, so a whole case is either within reach or out of it.
    bool affordable;
    int expected;
  } cases[] = {
      {"a gap under a single one, out of reach", {1, 0, 1}, false, 2},
      {"the same gap within reach", {1, 0, 1}, true, -1},
      {"two of a kind at the top stop the walk", {0, 1, 2}, false, -1},
      {"a pair under the single one stops it too", {0, 2, 1}, false, -1},
      {"no single one above the gap", {0, 0, 0}, false, -1},
      {"the answer comes before a pair lower down", {2, 0, 1, 0}, false, 2},
      {"single ones all the way down leave no gap", {1, 1, 1}, false, -1},
  };
  for (const Case& c : cases) {
    // The field list has one entry per opened creature, so its last index is the highest opened
    // id.
    const int opened = static_cast<int>(c.field.size());
    // An id past the list counts as none on the field, so a question about a higher creature does
    // not read out of range.
    const auto onField = [&c](int id) { return id < static_cast<int>(c.field.size()) ? c.field[id] : 0; };
    const auto affordable = [&c](int) { return c.affordable; };
    EXPECT_EQ(CreatureStorePopup::OptimalCreatureIndex(opened, onField, affordable), c.expected) << c.name;
  }
}

// A running game with as many creatures opened as a test asks, quietly.
class CreatureStoreClicks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.StartGame());
    engine::Config::instance().load_text(R"({"AdsScript": "finish finish finish finish"})", "test settings");
  }
  // The config is shared by the whole process, so the ad script from SetUp must not outlive the
  // test.
  void TearDown() override { engine::Config::instance().clear(); }
  PlanetItemWrapper& Planet() { return *PlayerData::DataPlanets->GetCurrentPlanet(); }
  // The count is a total and not an increase: after OpenCreatures(4), OpenCreatures(6) adds just
  // ids 4 and 5, and a lower number does nothing.
  void OpenCreatures(int count) {
    PlanetProgressDataWrapper& progress = *Planet().PlanetProgressData;
    for (int id = progress.GetNumberOpenedCreatures(); id < count; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  }
  // Both balances are emptied before the new sums are added, so the amounts are exact whatever the
  // game or an earlier step left there.
  void SetMoney(double coins, double diamonds) {
    PlayerResourcesDataWrapper& money = *PlayerData::DataResources;
    money.HardRemoveMoney(money.Coins(), TypeMoney::Coin, false);
    money.HardRemoveMoney(static_cast<double>(money.Diamonds()), TypeMoney::Diamond, false);
    money.AddMoney(coins, TypeMoney::Coin, false);
    money.AddMoney(diamonds, TypeMoney::Diamond, false);
  }
  // The tests open creatures straight in the data, so the menu is refreshed and given a step
  // before its button is looked up. Null means the tap failed or no store came up.
  CreatureStorePopup* OpenByTheMenu() {
    GuiController::Instance()->Refresh(false);
    game.Step();
    if (!game.Click(game.Find("MainMenuButtons/CreatureStore"))) return nullptr;
    return WaitOpen();
  }
  CreatureStorePopup* WaitOpen() {
    // Being ready for the back key is the sign that the store has finished opening. The result of
    // the wait is not used: after a time-out a store that exists but is not ready is still
    // returned, and null means there is none.
    game.RunUntil(
        [this] {
          CreatureStorePopup* store = game.Popup<CreatureStorePopup>();
          return store && store->IsAvailableForBackPressing();
        },
        120);
    return game.Popup<CreatureStorePopup>();
  }
  void CloseStore() {
    // With no store open this just lets a second pass.
    if (CreatureStorePopup* store = game.Popup<CreatureStorePopup>()) store->PressNo();
    game.Seconds(1);
  }
  // An empty handle counts as not shown, the same as an inactive object.
  static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->active_self(); }
  // Empty when no store is open. The list is a snapshot, so take it again after the store has been
  // reopened.
  std::vector<CatShopElem*> Rows() {
    std::vector<CatShopElem*> rows;
    if (CreatureStorePopup* store = game.Popup<CreatureStorePopup>())
      for (const auto& row : store->shopElements) rows.push_back(row.get());
    return rows;
  }
  // at() throws for a row that does not exist, so a missing row fails the test and is not read
  // past the end.
  engine::GameObject* CoinButton(int row) { return Rows().at(static_cast<std::size_t>(row))->GetBuyForCoinsButton(); }
  std::size_t OnTheField() { return Planet().PlanetResourceData->GetData().Cretures.size(); }
  // The board's chest has dropped, burst and brought its creatures: the field has `count` again.
  bool ChestBroughtUpTo(std::size_t count) {
    // The count alone is not enough, because the chest may still be out when the last creature
    // lands. Without a board chest the answer is false.
    const CreatureChestController* chest = CreatureChestController::Instance();
    return chest && game.RunUntil([&] { return OnTheField() == count && !chest->chest->IsOut(); }, 60 * 8);
  }

  GameDriver game;
};

TEST_F(CreatureStoreClicks, RowsSellForCoinsAndTheLastOfThreeOrMoreForDiamondsOnly) {
  // Marks the store as visited, so the coin gift of the first visit stays out of this test.
  PlayerData::DataProgress->SetHasSeenCreatureShop(true);
  struct Case {
    int opened;
    // There is one row fewer than opened creatures, as the highest opened one is not for sale. The
    // cases must rise, since OpenCreatures can only add.
    int rows;
  } cases[] = {{2, 1}, {3, 2}, {4, 3}, {6, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.opened) + " creatures opened");
    OpenCreatures(c.opened);
    ASSERT_NE(CreatureStorePopup::Open(), nullptr);
    ASSERT_NE(WaitOpen(), nullptr);
    const std::vector<CatShopElem*> rows = Rows();
    ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
    for (int i = 0; i < c.rows; ++i) {
      // Two rows have no diamond row at all; with three it is row 2, with five it is row 4.
      const bool premium = i >= 2 && i == c.rows - 1;
      EXPECT_EQ(rows[i]->idCat, i);
      EXPECT_EQ(Shown(rows[i]->buyForCoinButton), !premium) << "row " << i;
      if (premium) {
        EXPECT_TRUE(Shown(rows[i]->buyForDiamondButton)) << "row " << i;
      }
      // Checked for the diamond row as well: its coin price is filled in although its coin button
      // is hidden.
      EXPECT_EQ(rows[i]->coinPriceText->text, GameHelper::FormatPrice(Balance::GetCreaturePrice(0, i, 0), true));
    }
    CloseStore();
  }
}

TEST_F(CreatureStoreClicks, TheFirstOpeningOffersTheVideoOnTheSecondLastRowAndAVideoBuysACreature) {
  OpenCreatures(6);
  PlayerData::DataProgress->SetTypeTutorialScenarioAsPass(TypeTutorialScenario::TapTeaching);
  PlayerData::DataStatistic->SetAdWarningAsShowed(TypeAdWarning::CreaturesStore);
  ASSERT_NE(OpenByTheMenu(), nullptr);
  const std::vector<CatShopElem*> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  // This is the save's first opening, so the video row is fixed at 5 - 2 = 3 and does not depend
  // on the random draw.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->IsVideoOffered(), i == 3) << "row " << i;
  KeepShot(game.Screenshot(), "creature-store.png");

  const int boxes = Planet().PlanetResourceData->GetCountStoreBox();
  const double coins = PlayerData::DataResources->Coins();
  ASSERT_TRUE(game.Click(rows[3]->adsButton.get()));
  // The reward plays over many steps. The wait ends when its flag clears, and the half second
  // after it leaves time for the box to arrive.
  game.RunUntil([] { return !PlayerData::IsRewardShowing; }, 20 * 60);
  game.Seconds(0.5);
  EXPECT_EQ(Planet().PlanetResourceData->GetCountStoreBox(), boxes + 1) << "a video creature arrives in a box";
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), coins);
  EXPECT_EQ(CatShopElem::countShowedAdsForCat, 1);
  EXPECT_EQ(Planet().PlanetProgressData->GetCountOfBoughtCreature(3, TypeMoney::Coin), 0) << "no purchase counted";
}

TEST_F(CreatureStoreClicks, ACoinPurchaseSpendsCountsTwiceForTheQuestAndSendsAStoreBox) {
  OpenCreatures(4);
  PlayerData::DataProgress->SetHasSeenCreatureShop(true);
  SetMoney(1e6, 0);
  int bought = 0;
  // Only the address matters: it is the key under which the listener is added and later removed.
  // The listener refers to the local counter, so it has to be removed before the test returns.
  const char owner = 0;
  QuestProgress::TrackProgressEvent.add(&owner, [&bought](QuestType type, int32_t value) {
    if (type == QuestType::BuyCreatures) bought += value;
  });
  CreatureStorePopup* store = OpenByTheMenu();
  ASSERT_NE(store, nullptr);
  // Read before the tap, because the row moves on to its next price as soon as the purchase is
  // made.
  const double price = Rows()[1]->coinPrice;
  const int boxes = Planet().PlanetResourceData->GetCountStoreBox();
  ASSERT_TRUE(game.Click(CoinButton(1)));
  game.Step();
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 1e6 - price);
  EXPECT_EQ(Planet().PlanetProgressData->GetCountOfBoughtCreature(1, TypeMoney::Coin), 1);
  EXPECT_EQ(Planet().PlanetResourceData->GetCountStoreBox(), boxes + 1);
  // One purchase moves the quest by 2, while the purchase counters below go up by 1.
  EXPECT_EQ(bought, 2);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfBoughtCatsForCoins, 1);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().StorePurchasesDaily, 1);
  EXPECT_GT(Rows()[1]->coinPrice, price) << "the row shows the new price at once";
  EXPECT_NE(game.Popup<CreatureStorePopup>(), nullptr) << "the store stays open";
  QuestProgress::TrackProgressEvent.remove_all_of(&owner);
}

TEST_F(CreatureStoreClicks, ABoughtCreaturesPictureFloatsUpFromItsRowUnlessALessonLeads) {
  OpenCreatures(4);
  PlayerData::DataProgress->SetHasSeenCreatureShop(true);
  SetMoney(1e6, 0);
  CreatureStorePopup* store = OpenByTheMenu();
  ASSERT_NE(store, nullptr);
  // The whole pool exists from the start, with each bubble hidden until a purchase needs it.
  ASSERT_EQ(store->bubbles.Count(), static_cast<std::size_t>(CreatureStorePopup::BubblePoolSize));
  // A bubble flies for as long as its object is active, so the active ones are those in the air.
  const auto flying = [store] {
    std::vector<Bubble*> shown;
    for (const auto& bubble : store->bubbles.Objects())
      if (bubble && bubble->game_object()->active_self()) shown.push_back(bubble.get());
    return shown;
  };
  EXPECT_TRUE(flying().empty());

  CatShopElem* row = Rows()[1];
  // Noted before the tap; the bubble has to rise above this point without drifting sideways.
  const engine::Vector3 from = row->catImage->transform()->position();
  ASSERT_TRUE(game.Click(CoinButton(1)));
  game.Seconds(0.4);
  KeepShot(game.Screenshot(), "creature-store-bubble.png");
  game.Seconds(0.1);
  // About half a second after the tap, so the bubble is in mid-flight. The 0.7 seconds run further
  // down take it to 1.2, past its one-second life.
  ASSERT_EQ(flying().size(), 1u);
  Bubble* bubble = flying().front();
  auto* picture = bubble->game_object()->get_component<engine::ui::Image>();
  ASSERT_TRUE(picture->sprite.has_value());
  EXPECT_TRUE(picture->sprite->texture == row->catImage->sprite->texture) << "the row's own creature";
  EXPECT_GT(bubble->transform()->position().y, from.y);
  EXPECT_NEAR(bubble->transform()->position().x, from.x, 0.01);
  EXPECT_EQ(bubble, store->bubbles.Objects().front().get()) << "the oldest resting bubble of the pool";
  game.Seconds(0.7);
  EXPECT_TRUE(flying().empty()) << "gone after its second";

  // Bought faster than the bubbles land: every one flies, and the pool grows rather than cut one short.
  for (int i = 0; i < CreatureStorePopup::BubblePoolSize + 1; ++i) ASSERT_TRUE(game.Click(CoinButton(1)));
  // No time is run between the taps apart from what Click itself takes, so none of the bubbles has
  // landed. One purchase more than the pool holds therefore has to add a bubble, and the pool
  // keeps it afterwards.
  EXPECT_EQ(flying().size(), static_cast<std::size_t>(CreatureStorePopup::BubblePoolSize + 1));
  EXPECT_EQ(store->bubbles.Count(), static_cast<std::size_t>(CreatureStorePopup::BubblePoolSize + 1));
  game.Seconds(1.1);
  EXPECT_TRUE(flying().empty());

  TutorialState::SetTutorialActiveQuery([] { return true; });
  ASSERT_TRUE(game.Click(CoinButton(1)));
  // This is well within a bubble's one-second life, so an empty result means that none was
  // launched, not that one has already gone.
  game.Seconds(0.2);
  EXPECT_TRUE(flying().empty()) << "no bubble while a lesson leads";
  // The query is static and would go on reporting a lesson to later tests, so an empty one is put
  // in its place.
  TutorialState::SetTutorialActiveQuery({});
}

TEST_F(CreatureStoreClicks, AFullRegionOpensTheNoRoomPopupAndSpendsNothing) {
  OpenCreatures(4);
  PlayerData::DataProgress->SetHasSeenCreatureShop(true);
  SetMoney(1e6, 0);
  // Sixteen more creatures use up the room. With a million coins at hand, the lack of room is the
  // one reason left for turning the purchase down.
  for (int i = 0; i < 16; ++i) Planet().PlanetResourceData->AddNewCreature(std::make_shared<CreatureItem>(0, 0));
  ASSERT_NE(OpenByTheMenu(), nullptr);
  ASSERT_TRUE(game.Click(CoinButton(0)));
  game.Seconds(1);
  EXPECT_NE(game.Popup<NoRoomPopup>(), nullptr);
  EXPECT_EQ(game.Popup<CreatureStorePopup>(), nullptr) << "the store closes";
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 1e6);
  EXPECT_EQ(Planet().PlanetProgressData->GetCountOfBoughtCreature(0, TypeMoney::Coin), 0);
}

TEST_F(CreatureStoreClicks, WithoutTheCoinsTheNoCoinsPopupReplacesTheStoreAndBringsItBack) {
  OpenCreatures(4);
  PlayerData::DataProgress->SetHasSeenCreatureShop(true);
  SetMoney(10, 0);
  ASSERT_NE(OpenByTheMenu(), nullptr);
  // A dim coin button lets the tap through: the player reaches it by the row's buy call.
  Rows()[1]->BuyForCoins();
  game.Seconds(1);
  ASSERT_NE(game.Popup<NoCoinsPopup>(), nullptr);
  EXPECT_EQ(game.Popup<CreatureStorePopup>(), nullptr);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 10);
  // OK brings the store back by itself, so the test waits for it and does not go through the menu
  // again.
  ASSERT_TRUE(game.Click(game.InPopup<NoCoinsPopup>("Ok")));
  EXPECT_NE(WaitOpen(), nullptr) << "its OK opens the store again";
}

TEST_F(CreatureStoreClicks, TheFirstVisitGivesAThousandCoinsOncePerSave) {
  OpenCreatures(3);
  // Starting from zero, the balance after opening is the gift and nothing else. The second opening
  // finds the store marked as seen and must leave the 1000 as it is.
  SetMoney(0, 0);
  ASSERT_NE(OpenByTheMenu(), nullptr);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 1000);
  EXPECT_TRUE(PlayerData::DataProgress->HasSeenCreatureShop());
  CloseStore();
  ASSERT_NE(OpenByTheMenu(), nullptr);
  EXPECT_DOUBLE_EQ(PlayerData::DataResources->Coins(), 1000);
}

TEST_F(CreatureStoreClicks, TheChestIsFreeOnceThenCostsFifteenDiamondsOrOpensTheNoDiamondsPopup) {
  OpenCreatures(8);
  PlayerData::DataProgress->SetLootboxUnlockCounter(2);
  SetMoney(0, 10);
  const std::size_t before = OnTheField();
  CreatureStorePopup* store = OpenByTheMenu();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(Shown(store->chestItem));
  EXPECT_TRUE(Shown(store->chestNotification));
  KeepShot(game.Screenshot(), "creature-store-chest.png");
  ASSERT_TRUE(game.Click(store->chestFreeButton.get()));
  game.Seconds(1);
  EXPECT_EQ(game.Popup<CreatureStorePopup>(), nullptr) << "the store closes for the chest";
  EXPECT_TRUE(PlayerData::DataProgress->HasUsedFreeLootbox());
  // Waiting until the chest is put away matters further down too, where a refused purchase is
  // expected to leave it in.
  ASSERT_TRUE(ChestBroughtUpTo(before + 10)) << "the board's chest brings ten creatures";

  store = OpenByTheMenu();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(Shown(store->chestFreeButton));
  ASSERT_TRUE(Shown(store->chestBuyButton));
  EXPECT_FALSE(Shown(store->chestNotification)) << "10 diamonds do not buy it";
  ASSERT_TRUE(game.Click(store->chestBuyButton.get()));
  game.Seconds(1);
  EXPECT_NE(game.Popup<NoDiamondsPopup>(), nullptr);
  // All ten are still there, so neither the free chest nor the refused purchase has taken a
  // diamond.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 10u);
  EXPECT_FALSE(CreatureChestController::Instance()->chest->IsOut());
  EXPECT_FALSE(Planet().PlanetResourceData->HasBoughtChest());
  // Clears away whatever is open, so the next visit starts as a new opening that sees the 20
  // diamonds.
  PopupSystem::Instance()->CloseAll();
  game.Seconds(1);

  SetMoney(0, 20);
  store = OpenByTheMenu();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(game.Click(store->chestBuyButton.get()));
  game.Seconds(1);
  // 20 - 15 = 5.
  EXPECT_EQ(PlayerData::DataResources->Diamonds(), 5u);
  ASSERT_TRUE(ChestBroughtUpTo(before + 20)) << "a bought chest brings ten more";
  // The free chest spent nothing, so the diamonds come to 15 for the one paid chest, while the
  // count of chests includes both.
  EXPECT_DOUBLE_EQ(PlayerData::DataStatistic->GetData().NumberOfCrystallsIsConvertedToLootbox, 15);
  EXPECT_EQ(PlayerData::DataStatistic->GetData().ValueOfBoughtCreaturesChestInStore, 2);
}

TEST_F(CreatureStoreClicks, WithoutTheBoardsChestItsTenCreaturesComeAtOnceBelowTheHighestOpened) {
  // The main scene has the board's chest; this is the store's own way without it.
  engine::GameObject::destroy_immediate(CreatureChestController::Instance()->game_object());
  ASSERT_EQ(CreatureChestController::Instance(), nullptr);
  OpenCreatures(8);
  PlayerData::DataProgress->SetLootboxUnlockCounter(2);
  const auto before = Planet().PlanetResourceData->GetData().Cretures.size();
  CreatureStorePopup* store = OpenByTheMenu();
  ASSERT_NE(store, nullptr);
  ASSERT_TRUE(game.Click(store->chestFreeButton.get()));
  game.Seconds(1);
  const auto& creatures = Planet().PlanetResourceData->GetData().Cretures;
  ASSERT_EQ(creatures.size(), before + 10);
  // Eight opened creatures have ids 0 to 7, so staying below 7 rules out the highest. The loop
  // begins at the old size and looks only at the ten that were added.
  for (auto i = before; i < creatures.size(); ++i) EXPECT_LT(creatures[i]->Id, 7);
}

TEST_F(CreatureStoreClicks, ACreatureTheDatabaseLacksShowsNoRowAndIsLogged) {
  OpenCreatures(5);
  PlayerData::DataProgress->SetHasSeenCreatureShop(true);
  auto& creatures = CreaturesDB::Current()->Creatures;
  // Put back whatever happens.
  struct Restore {
    // Refers to the database's own slot, while kept holds a share of the item, so emptying the
    // slot does not destroy it.
    std::shared_ptr<CreatureDBItem>& slot;
    std::shared_ptr<CreatureDBItem> kept;
    // Runs as well when an ASSERT leaves the test early, so later tests find the database
    // complete.
    ~Restore() { slot = kept; }
  } restore{creatures[2], creatures[2]};
  // Empties the slot without shortening the list, so the other creatures keep their index as id.
  creatures[2].reset();
  int errors = 0;
  const auto token =
      engine::Log::add_listener([&errors](engine::LogLevel level, const std::string& text, const std::string&) {
        // Counts just the errors that name this creature, so other messages cannot change the
        // result.
        if (level == engine::LogLevel::Error && text.find("creature 2") != std::string::npos) ++errors;
      });
  ASSERT_NE(CreatureStorePopup::Open(), nullptr);
  ASSERT_NE(WaitOpen(), nullptr);
  std::vector<int> ids;
  for (CatShopElem* row : Rows()) ids.push_back(row->idCat);
  // Five opened creatures would give rows 0 to 3. The missing one is left out and creature 3 keeps
  // its own id; it does not slide into the gap.
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(errors, 1);
  // The listener refers to the local error count, so it is taken off before that goes out of
  // scope.
  engine::Log::remove_listener(token);
  CloseStore();
}

}  // namespace
