// The screens a player meets later in the game read whole in both languages on the screens players have: the
// collection, the space map, the mission's reward chest, the upgrades shop, the quest bar and the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/models/SpaceAndDiamondModel.h"
#include "core/save/SaveController.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/TimeController.h"
#include "economy/UpgradeShopPopup.h"
#include "economy/shops/CoinsShopElement.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/render/Image.h"
#include "engine/services/Config.h"
#include "goals/QuestPopup.h"
#include "goals/QuestsHelper.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/settings/SettingsPopup.h"
#include "planets/PlanetButton.h"
#include "planets/SpaceMap.h"
#include "planets/collection/RegionWikiItem.h"
#include "planets/collection/WikiPopup.h"
#include "planets/missions/RewardPopup.h"
#include "screens/GuiController.h"
#include "screens/menu/BaseMainMenuButtons.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"
#include "support/PlayerState.h"

namespace {

using gametest::GameDriver;
using gametest::LayoutCheck;

class LaterScreens : public ::testing::TestWithParam<engine::Vector2> {
 protected:
  // Later: a player who has saved a few times and flown a mission; otherwise a new player.
  explicit LaterScreens(bool later = true)
      : game(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().x),
                                 static_cast<int>(GetParam().y)}) {
    engine::Log::set_echo(false);
    if (!later) return;
    EXPECT_TRUE(gametest::StoreSaveThatFlewAMission());
  }
  ~LaterScreens() override {
    Localizator::ChangeLanguage(Language::English);
    engine::Config::instance().clear();
    engine::Log::set_echo(true);
  }

  void Start() {
    ASSERT_TRUE(game.StartGame());
    for (int id : {1, 2, 3, 4}) PlayerData::DataPlanets->CreatePlanet(id);
    if (auto* model = ExperimentsState::GetExperimentData<SpaceAndDiamondModel>(Experiment::SpaceAndDiamond))
      model->SpaceBlock(false);
    PlayerData::DataProgress->SetSeenSpaceMapButton();
    GuiController::Instance()->Refresh(false);
    game.Seconds(1);
    PopupSystem::Instance()->CloseAll();
    game.RunUntil([] { return PopupSystem::Instance()->GetAmountActivePopups() == 0; }, 240);
  }
  std::string ShotName(const std::string& screen, Language language) const {
    return screen + "-" + std::to_string(static_cast<int>(GetParam().x)) + "-" +
           std::to_string(Localizator::GetLangIndex(language)) + ".png";
  }
  void Keep(const std::string& screen, Language language) {
    gametest::KeepShot(game.Screenshot(), ShotName(screen, language).c_str());
  }
  void ExpectReadable(const engine::GameObject& root) {
    const auto faults = LayoutCheck::FaultsUnder(root);
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Report(faults);
  }

  GameDriver game;
};

// A new player's game, on the screens players have.
class FirstHourScreens : public LaterScreens {
 protected:
  FirstHourScreens() : LaterScreens(false) {}
};

// Where a text's letters are on screen: its unwrapped size, at most its box, centred in it.
engine::Rect CentredInk(engine::Text& text) {
  engine::Rect box = GameDriver::ScreenRect(*text.game_object());
  const float scale = box.width / text.rect_transform()->rect().width;
  const engine::Vector2 need = text.preferred_size() * scale;
  const float w = std::min(need.x, box.width), h = std::min(need.y, box.height);
  return {box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
}

bool Crosses(const engine::Rect& a, const engine::Rect& b) {
  return a.x + 1 < b.x_max() && b.x + 1 < a.x_max() && a.y + 1 < b.y_max() && b.y + 1 < a.y_max();
}

// The tree of every race, opened far down, a diamond waiting in every third cell: an age's heading reads on one line
// over its cells, no connector line crosses a heading, every age's cells stand centred in the view with no empty
// column between them, and a waiting diamond sits on its own cell's row.
TEST_P(LaterScreens, TheCollectionsAgesReadOverCentredRowsWithTheirDiamondsOnTheirCells) {
  Start();
  auto& list = PlayerData::DataProgress->GetData().CreatureCollectionList;
  list.clear();
  for (int id = 0; id < 25; ++id)
    for (TypeRace race : {TypeRace::Simple, TypeRace::Robots, TypeRace::Hybrids, TypeRace::Templars})
      list.push_back(std::make_shared<CreatureCollectionItem>(id, race, id % 3 == 0));
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    WikiPopup* popup = WikiPopup::Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(game.RunUntil([popup] { return popup->IsFilled(); }, 400));
    game.Seconds(1);
    ExpectReadable(*popup->game_object());
    Keep("collection", language);
    engine::RectTransform::force_update_canvases();
    const engine::Rect view = GameDriver::ScreenRect(*popup->scrollRect->game_object());

    std::vector<engine::Rect> headings;
    for (const auto& region : popup->regions) {
      auto* heading = dynamic_cast<RegionWikiItem*>(region.get());
      ASSERT_NE(heading, nullptr);
      EXPECT_EQ(heading->text->fitted_font_size(), heading->text->font_size) << heading->text->text << " not shrunk";
      headings.push_back(CentredInk(*heading->text));
    }
    ASSERT_EQ(headings.size(), 5u) << "one heading an age";
    for (auto* line : popup->content->game_object()->get_components_in_children<WikiLineItem>()) {
      const engine::Rect r = GameDriver::ScreenRect(*line->game_object());
      for (std::size_t i = 0; i < headings.size(); ++i)
        EXPECT_FALSE(Crosses(r, headings[i])) << "a line crosses the heading of age " << i;
    }
    // The cells of a row, by their middle's height.
    std::map<int, std::vector<engine::Rect>> rows;
    for (const auto& cell : popup->creatures) {
      const engine::Rect r = GameDriver::ScreenRect(*cell->game_object());
      rows[static_cast<int>(std::lround(r.center().y))].push_back(r);
      if (cell->HasWaitingReward()) {
        const engine::Vector2 badge = GameDriver::CentreOf(*cell->rewardIcon->game_object());
        EXPECT_TRUE(r.contains(badge)) << "the diamond of cell " << cell->GetId() << " on its cell";
      }
    }
    ASSERT_EQ(rows.size(), 25u);
    for (auto& [y, cells] : rows) {
      std::sort(cells.begin(), cells.end(), [](const engine::Rect& a, const engine::Rect& b) { return a.x < b.x; });
      EXPECT_NEAR((cells.front().x + cells.back().x_max()) / 2, view.center().x, 1) << "the row at " << y;
      for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_NEAR(cells[i].x - cells[i - 1].x, cells[1].x - cells[0].x, 1) << "no gap in the row at " << y;
    }
    int waiting = 0;
    for (const auto& cell : popup->creatures) waiting += cell->HasWaitingReward() ? 1 : 0;
    EXPECT_GT(waiting, 0) << "diamonds below the view wait on their cells";

    popup->scrollRect->set_vertical_normalized_position(0.45f);
    game.Seconds(1);
    ExpectReadable(*popup->game_object());
    Keep("collection-middle", language);
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
}

// A planet whose last creature is open has its titan circling it: on its way round the titan passes behind the
// planet's name, whose letters stay in front, and the map's texts read whole in both languages.
TEST_P(LaterScreens, TheTitansPassBehindThePlanetsNamesOnTheSpaceMap) {
  Start();
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id <= 24; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  GuiController* gui = GuiController::Instance();
  auto* map = dynamic_cast<SpaceMap*>(gui->GetSpaceMap());
  ASSERT_NE(map, nullptr);
  auto* menu = gui->GetMainMenuButtonsController()->GetMainMenuButtons<BaseMainMenuButtons>();
  ASSERT_TRUE(game.Click(menu->GetSpaceMapButton()->game_object()));
  ASSERT_TRUE(game.RunUntil([&] { return !map->IsClosed() && !map->IsBlocked(); }, 600));
  game.Seconds(1);
  std::vector<PlanetButton*> circled;
  for (PlanetButton* button : map->game_object()->get_components_in_children<PlanetButton>())
    if (button->IsTitanCircling()) circled.push_back(button);
  ASSERT_FALSE(circled.empty());
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    map->Refresh();
    game.Frames(2);
    ExpectReadable(*map->game_object());
    bool passedTheName = false;
    // A whole orbit, in steps.
    for (int step = 0; step < 60; ++step) {
      game.Frames(10);
      for (PlanetButton* button : circled) {
        engine::Transform& titan = *button->titanOrbiter->transform();
        engine::Transform& name = *button->planetText->transform();
        ASSERT_EQ(titan.parent(), name.parent());
        EXPECT_GT(name.sibling_index(), titan.sibling_index()) << "the name in front of the titan";
        passedTheName = passedTheName || Crosses(GameDriver::ScreenRect(*button->titanOrbiter->game_object()),
                                                 CentredInk(*button->planetText));
        if (step == 25) Keep("space-map-titan", language);
      }
    }
    EXPECT_TRUE(passedTheName) << "the titan's way crosses the name";
  }
}

// The upgrades shop's video offer reads on one line; once a double-coins timer runs it is gone and the list reaches
// up to the title, leaving no gap.
TEST_P(LaterScreens, TheUpgradesShopsVideoOfferTakesOneLineAndLeavesNoGapWhenHidden) {
  Start();
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 13; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  PlayerData::DataStatistic->SetCountChangeRegions(1);
  GuiController::Instance()->Refresh(false);
  game.Seconds(1);
  auto open = [&] {
    EXPECT_TRUE(game.Click(game.Find("MainMenuButtons/Upgrades")));
    game.RunUntil(
        [&] { return game.Popup<UpgradeShopPopup>() && game.Popup<UpgradeShopPopup>()->IsAvailableForBackPressing(); });
    game.Seconds(0.3);
    return game.Popup<UpgradeShopPopup>();
  };
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    UpgradeShopPopup* shop = open();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->doubleCoinsBuyButton->active_self());
    ExpectReadable(*shop->game_object());
    EXPECT_EQ(LayoutCheck::LinesOf(*shop->doubleCoinsText), 1) << shop->doubleCoinsText->text;
    const engine::Rect title = GameDriver::ScreenRect(*game.InPopup<UpgradeShopPopup>("Window/Text"));
    const engine::Rect video = GameDriver::ScreenRect(*shop->doubleCoinsBuyButton);
    const engine::Rect list = GameDriver::ScreenRect(*shop->scrollRect->game_object());
    Keep("upgrades-shop", language);
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);

    auto timer =
        TimeController::Instance().CreateTimer(TypeTimer::DoubleCoinsTimer, 600, {CurrencyChangeController::Currency});
    shop = open();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->doubleCoinsBuyButton->active_self());
    const engine::Rect longer = GameDriver::ScreenRect(*shop->scrollRect->game_object());
    EXPECT_NEAR(longer.y, list.y, 1) << "the list's foot stays";
    EXPECT_NEAR(longer.y_max(), video.y_max(), 1) << "its top where the video's was";
    EXPECT_LE(longer.y_max(), title.y + 1) << "under the title";
    ExpectReadable(*shop->game_object());
    Keep("upgrades-shop-no-video", language);
    TimeController::Instance().DestroyTimer(timer);
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
}

// Pixels of a screen rect (from the bottom-left) darker than `below` and lighter than `above`, in a shot.
std::pair<int, int> DarkAndLightIn(const engine::Image& shot, const engine::Rect& r, float below, float above) {
  int dark = 0, light = 0;
  for (int y = std::max(0, int(r.y)); y < std::min(shot.height(), int(r.y_max())); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(shot.width(), int(r.x_max())); ++x) {
      const engine::Color c = shot.get_color(x, shot.height() - 1 - y);
      const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
      dark += l < below;
      light += l > above;
    }
  return {dark, light};
}

// Where a text's letters are, a little in from the top and the bottom of its line, off its ground's edges.
engine::Rect Letters(engine::Text& text) {
  const engine::Rect ink = CentredInk(text);
  return {ink.x, ink.y + ink.height * 0.15f, ink.width, ink.height * 0.7f};
}

// White on light green reads with a dark rim: the quest bar's count and the green buttons' labels, here and in the
// settings; the settings' switches say their state in the language of the table.
TEST_P(FirstHourScreens, WhiteOnLightGreenHasADarkRimInTheQuestBarAndTheSettings) {
  ASSERT_TRUE(game.StartGame());
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetPlanet(0)->PlanetProgressData;
  for (int id = progress.GetNumberOpenedCreatures(); id < 7; ++id) progress.AddNewCreatureInRegion(id / 6, id);
  PlayerData::DataStatistic->SetCountChangeRegions(1);
  GuiController::Instance()->EndChangeRegionEvent.invoke();
  game.Seconds(1);
  QuestData* quest = QuestsHelper::GetCurrentQuest();
  ASSERT_NE(quest, nullptr);
  quest->Type = QuestType::TapCreature;
  quest->N = 50;
  quest->Progress = 30;
  auto expectRimmed = [&](const engine::Image& shot, engine::GameObject* text, const char* what) {
    ASSERT_NE(text, nullptr) << what;
    const auto [dark, light] = DarkAndLightIn(shot, Letters(*text->get_component<engine::Text>()), 0.3f, 0.93f);
    EXPECT_GT(light, 15) << what << ": its white letters";
    EXPECT_GT(dark, 15) << what << ": their dark rim";
  };
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    ASSERT_TRUE(game.Click(game.Find("QuestsButton/View")));
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Popup<QuestPopup>() && game.Popup<QuestPopup>()->IsAvailableForBackPressing(); }));
    game.Seconds(0.5);
    QuestPopup* popup = game.Popup<QuestPopup>();
    ExpectReadable(*popup->game_object());
    engine::Image shot = game.Screenshot();
    gametest::KeepShot(shot, ShotName("quest-bar", language).c_str());
    expectRimmed(shot, popup->questProgressText->game_object(), "the quest bar's count");
    expectRimmed(shot, game.InPopup<QuestPopup>("GoTo/Text"), "the go-to button");
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);

    ASSERT_TRUE(game.Click(game.Find("TopBar/Settings")));
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.Popup<SettingsPopup>() && game.Popup<SettingsPopup>()->IsAvailableForBackPressing(); }));
    game.Seconds(0.5);
    SettingsPopup* settings = game.Popup<SettingsPopup>();
    ExpectReadable(*settings->game_object());
    for (const char* toggle : {"Music/State", "Sound/State"})
      EXPECT_EQ(game.InPopup<SettingsPopup>(toggle)->get_component<engine::Text>()->text, Localizator::Translate("on"))
          << toggle;
    shot = game.Screenshot();
    gametest::KeepShot(shot, ShotName("settings", language).c_str());
    expectRimmed(shot, game.InPopup<SettingsPopup>("Credits/Text"), "the credits button");
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
  Localizator::ChangeLanguage(Language::Russian);
  EXPECT_EQ(Localizator::Translate("on"), "Вкл");
}

// The store's coin offers with a far-on planet's amounts (the widest the counter writes) stand whole in their tiles,
// none running into its neighbour.
TEST_P(LaterScreens, TheStoresCoinOffersReadWholeWithBigAmounts) {
  Start();
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    ASSERT_TRUE(game.Click(game.Find("TopBar/Store")));
    ASSERT_TRUE(game.RunUntil([&] {
      return game.Popup<StoreDiamondPopup>() && game.Popup<StoreDiamondPopup>()->IsAvailableForBackPressing();
    }));
    StoreDiamondPopup* store = game.Popup<StoreDiamondPopup>();
    std::vector<CoinsShopElement*> offers = store->game_object()->get_components_in_children<CoinsShopElement>();
    ASSERT_EQ(offers.size(), 3u);
    // Scrolled to the coins, at the list's end.
    store->scroller->set_vertical_normalized_position(0);
    game.Frames(2);
    for (const char* amount : {"105.94K", "999.99K", "888.88M"}) {
      SCOPED_TRACE(amount);
      for (CoinsShopElement* offer : offers) offer->goodsValueInfo->SetValue(amount, PopupTemplates::InkColor);
      game.Frames(1);
      const auto faults = LayoutCheck::FaultsUnder(*offers.front()->transform()->parent()->game_object());
      EXPECT_TRUE(faults.empty()) << LayoutCheck::Report(faults);
    }
    Keep("store-coins", language);
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
}

// A far-on mission's rewards, boosted, one by one and then together: the big amounts read whole beside each other.
TEST_P(LaterScreens, AMissionsBigRewardsReadWholeOneByOneAndTogether) {
  Start();
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(Localizator::GetLangIndex(language));
    Localizator::ChangeLanguage(language);
    RewardPopup* popup = RewardPopup::Open();
    ASSERT_NE(popup, nullptr);
    popup->SetRewards(
        {{MissionRewardType::Coins, 105940}, {MissionRewardType::Diamonds, 12}, {MissionRewardType::Creature, 0}},
        true);
    game.Seconds(1);
    Keep("mission-reward-single", language);
    for (int i = 0; i < 3; ++i) popup->ShowNext();
    game.Seconds(0.5);
    ExpectReadable(*popup->game_object());
    Keep("mission-reward-grid", language);
    PopupSystem::Instance()->CloseAll();
    game.Seconds(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstHourScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));
INSTANTIATE_TEST_SUITE_P(Screens, LaterScreens,
                         ::testing::Values(engine::Vector2{540, 960}, engine::Vector2{546, 972},
                                           engine::Vector2{506, 900}));

}  // namespace
