/*
 * Opens the game's screens in each language and lets LayoutCheck look for texts that cannot be
 * read whole. Popups are reached in two ways: straight from the catalogue's templates, or by the
 * buttons and events a player would set off. In both cases the language is changed first, the
 * popup is left to come to rest, its tree is checked, and all popups are closed before the next
 * one opens. A popup measured while still moving, or with another one left over it, would give
 * false faults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "economy/CreatureStorePopup.h"
#include "economy/StoreController.h"
#include "economy/UpgradeShopPopup.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "kit/Localizator.h"
#include "kit/popups/BasePopup.h"
#include "kit/popups/ListOfPopupsAtTheResources.h"
#include "kit/popups/PopupController.h"
#include "kit/popups/PopupSystem.h"
#include "platform/AchievementBanner.h"
#include "screens/GuiController.h"
#include "screens/popups/TakeDiamondGoodsPopup.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

// Every screen's texts read whole in every language of the table: none out of its box or off the screen, none on a
// button it does not belong to or on another text.
namespace {

using gametest::GameDriver;
using gametest::LayoutCheck;

class ScreenLayout : public ::testing::Test {
 protected:
  ScreenLayout() {
    engine::Log::set_echo(false);
    EXPECT_TRUE(game.StartGame());
  }
  ~ScreenLayout() override { engine::Log::set_echo(true); }

  // The index is counted from one here, so index 0 gives "language-1". The name serves both in
  // failure traces and in the file names of screenshots.
  static std::string LanguageName(Language language) {
    return "language-" + std::to_string(Localizator::GetLangIndex(language) + 1);
  }
  // Reports the faults but lets the test go on, so one run lists the bad layouts of several
  // screens.
  void ExpectReadable(const engine::GameObject& root) {
    const auto faults = LayoutCheck::FaultsUnder(root);
    EXPECT_TRUE(faults.empty()) << LayoutCheck::Report(faults);
  }
  // Opens a catalogue template as the popup system opens a popup, and waits until it stands still.
  BasePopup* OpenTemplate(const std::string& path) {
    // One inactive parent, made at the first call and reused later, holds the template copies.
    // They serve only as prefabs for OpenPopup.
    if (!holder) {
      holder = engine::GameObject::create("LayoutTemplates");
      holder->set_active(false);
    }
    engine::GameObject* copy = engine::Templates::instantiate(path, &holder->transform());
    BasePopup* prefab = copy ? copy->get_component<BasePopup>() : nullptr;
    // Null means the template gave no object or has no BasePopup on its root; the caller skips
    // such a row.
    if (!prefab) return nullptr;
    prefab->templatePath = path;
    // A handle and not a plain pointer, because the popup may close itself during the wait. The
    // handle then turns null, where a pointer would be left dangling.
    engine::Handle<BasePopup> popup(PopupSystem::Controller()->OpenPopup(prefab, nullptr));
    WaitOpen(popup);
    // One that closes itself without its data has nothing to show.
    return popup.get();
  }
  void WaitOpen(engine::Handle<BasePopup> popup) {
    // Ends as soon as the popup is gone or accepts the back key, which it does once its opening is
    // over. The result of RunUntil is not looked at, so callers must check for null themselves.
    game.RunUntil([popup] { return !popup || popup->IsAvailableForBackPressing(); }, 120);
    game.Seconds(0.3);
  }
  template <class P>
  P* WaitFor() {
    // Waits first for the popup to exist and then for it to stand still. It is looked up anew for
    // the return value, since it may have closed in the meantime; null then fails the caller's
    // assertion.
    game.RunUntil([this] { return game.Popup<P>() != nullptr; }, 120);
    if (P* popup = game.Popup<P>()) WaitOpen(engine::Handle<BasePopup>(popup));
    return game.Popup<P>();
  }
  void CloseAll() {
    PopupSystem::Controller()->CloseAll();
    // Closing takes time too; without this wait the next popup would open while the last one is
    // still leaving.
    game.Seconds(0.6);
  }

  GameDriver game;
  engine::GameObject* holder = nullptr;
};

TEST_F(ScreenLayout, EveryCataloguePopupReadsWholeInEveryLanguageAndLeavesTheAchievementNoticeItsBand) {
  PopupController* controller = PopupSystem::Controller();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->Catalogue(), nullptr);
  // Rows without a template and popups that close themselves are skipped silently. The count keeps
  // the test from passing when hardly anything was checked.
  int checked = 0;
  for (Language language : Localizator::Languages()) {
    Localizator::ChangeLanguage(language);
    for (const PopupLocation& row : controller->Catalogue()->popups) {
      if (!engine::Templates::has(row.Name)) continue;
      SCOPED_TRACE(row.Name + " in " + LanguageName(language));
      BasePopup* popup = OpenTemplate(row.Name);
      if (!popup) continue;
      ++checked;
      ExpectReadable(*popup->game_object());
      // An unlock notice shown over it covers no title or close cross of it.
      platform::AchievementBanner::Show("layout");
      // A frame for the banner to take its place before it is found by name and measured.
      game.Frames(1);
      engine::GameObject* banner = game.Find(platform::AchievementBanner::ObjectName);
      ASSERT_NE(banner, nullptr);
      // The area is that of the banner's Strip child, not of the whole banner object. Anything
      // LayoutCheck finds of the popup inside it is a fault.
      const auto underNotice =
          LayoutCheck::InArea(*popup->game_object(), GameDriver::ScreenRect(*banner->transform().find("Strip")->game_object()));
      EXPECT_TRUE(underNotice.empty()) << "under the achievement notice:" << LayoutCheck::Report(underNotice);
      // Removed by hand, as CloseAll is only asked to close popups. A banner left over would lie
      // on the next popup checked.
      engine::Object::destroy(banner);
      CloseAll();
    }
  }
  // The templates the game registers at its start, in each language.
  EXPECT_GE(checked, 2 * 30);
}

TEST_F(ScreenLayout, TheHudTheShopsAndTheGoodsWindowReadWholeInEveryLanguage) {
  // A planet far enough on for every button of the HUD.
  PlanetProgressDataWrapper& progress = *PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData;
  // Ids go on from the number already open up to 12, and the integer division finds the region of
  // each one.
  for (int id = progress.GetNumberOpenedCreatures(); id < 13; ++id)
    progress.AddNewCreatureInRegion(id / PlanetProgressDataWrapper::CreaturesInRegion, id);
  PlayerData::DataStatistic->SetCountChangeRegions(1);
  GuiController::Instance()->Refresh(false);
  game.Seconds(1);
  for (Language language : Localizator::Languages()) {
    SCOPED_TRACE(LanguageName(language));
    Localizator::ChangeLanguage(language);
    // The texts get two frames in the new language before their boxes are measured.
    game.Frames(2);
    // Nested canvases are left out, as they belong to the tree of a top-level one. The popup
    // system's own canvas is left out as well, because popups are checked one by one below.
    for (engine::Canvas* canvas : engine::Canvas::all_active())
      if (canvas->is_top_level() && canvas->game_object() != PopupSystem::Controller()->game_object()) {
        SCOPED_TRACE(canvas->game_object()->name());
        ExpectReadable(*canvas->game_object());
      }

    ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/Upgrades")));
    UpgradeShopPopup* shop = WaitFor<UpgradeShopPopup>();
    ASSERT_NE(shop, nullptr);
    ExpectReadable(*shop->game_object());
    // Taken before CloseAll, while the window still stands. The language in the name keeps one
    // picture from overwriting another.
    gametest::KeepShot(game.Screenshot(), ("upgrade-shop-" + LanguageName(language) + ".png").c_str());
    CloseAll();

    ASSERT_TRUE(game.Click(game.Find("MainMenuButtons/CreatureStore")));
    CreatureStorePopup* creatures = WaitFor<CreatureStorePopup>();
    ASSERT_NE(creatures, nullptr);
    ExpectReadable(*creatures->game_object());
    CloseAll();

    ASSERT_TRUE(game.Click(game.Find("TopBar/Store")));
    StoreDiamondPopup* store = WaitFor<StoreDiamondPopup>();
    ASSERT_NE(store, nullptr);
    ExpectReadable(*store->game_object());
    CloseAll();

    // Twenty diamonds bought: the window that hands them over.
    StoreController::Instance().BuyCompliteEvent.invoke(20, TypeMoney::Diamond, "com.vontaro.glimmora.diamonds.1");
    // This window follows from the purchase event and not from a click, so the test can only wait
    // for it to appear.
    TakeDiamondGoodsPopup* goods = WaitFor<TakeDiamondGoodsPopup>();
    ASSERT_NE(goods, nullptr);
    ExpectReadable(*goods->game_object());
    gametest::KeepShot(game.Screenshot(), ("goods-" + LanguageName(language) + ".png").c_str());
    CloseAll();
  }
}

}  // namespace
