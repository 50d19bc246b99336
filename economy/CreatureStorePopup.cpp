/*
 * Builds the store window in code, fills it with one row per available creature, and carries a
 * purchase from the pressed button to the board. RegisterTemplate lays out the window,
 * Initializing creates the rows for the current planet, and each row reports a press through
 * TryBuyEvent to TryBuyHandler. That takes the money or shows a video, and CatBoughtHandler then
 * passes the creature to the board. The static fields outlive a single popup: they carry the
 * scroll position, the creature being bought and the first-opening flag from one opening to the
 * next, until the process state is reset.
 */
#include "economy/CreatureStorePopup.h"

#include <string>

#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "board/NoRoomData.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/data/TypeTutorialScenario.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/Balance.h"
#include "economy/CreatureChestController.h"
#include "economy/MoneyVisual.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/ShopRowParts.h"
#include "economy/store/NoCoinsPopup.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/services/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/GameHelper.h"
#include "kit/GuiServices.h"
#include "kit/IMainScreen.h"
#include "kit/IMainWindow.h"
#include "kit/ITopPanel.h"
#include "kit/Localizator.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/NoRoomPopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "services/QorvexaLocator.h"
#include "services/ads/RewardedPlacement.h"

namespace {

constexpr engine::Vector2 kWindow{1020, 1500};
constexpr engine::Vector2 kViewport{980, 1300};
constexpr engine::Vector2 kRow{940, 230};
const engine::Color kGrey{0.38f, 0.34f, 0.5f, 1};

// A free function, because it runs from another popup's event after this store has closed and so
// must not depend on the old popup object.
void ReopenStore() { CreatureStorePopup::Open(); }

// The chest row at the top of the list: its picture, its words, the free and the paid button and the badge.
void AddChestRow(CreatureStorePopup& popup, engine::RectTransform& content) {
  engine::RectTransform* rect = ShopRowParts::Row(content, "Chest", kRow);
  ShopRowParts::Picture(*rect, "Icon", {-375, 0}, {160, 160}, "board/premium-box");
  ShopRowParts::Label(*rect, "Title", {-40, 40}, {500, 70}, 42, PopupTemplates::InkColor)
      ->set_text(Localizator::Translate("creaturesChestTitle"));
  ShopRowParts::Label(*rect, "Description", {-40, -40}, {500, 90}, 30, kGrey)
      ->set_text(Localizator::Translate("creaturesChestDescription"));
  // The buttons hold a handle instead of the reference, so a press after the popup is gone does
  // nothing.
  engine::Handle<CreatureStorePopup> self(&popup);
  const auto buy = [self] {
    if (self) self->BuyCreaturesChest();
  };
  // The free and the paid button share one place and one action. Initializing shows just one of
  // them by HasUsedFreeLootbox, and BuyCreaturesChest reads the same flag to decide whether to
  // charge.
  engine::Button* free = PlainWidgets::Button(*rect, "Free", Localizator::Translate("free"), {330, 0}, {240, 110},
                                              PopupTemplates::ButtonArt, buy);
  MoneyVisual* paid = ShopRowParts::MoneyButton(*rect, "Buy", {330, 0}, {240, 110}, "ui/buttons/purple", buy);
  paid->SetMoneyType(TypeMoney::Diamond, true);
  paid->SetText(std::to_string(CreatureStorePopup::ChestDiamonds));
  engine::Text* badge = ShopRowParts::CountBadge(*rect, {440, 70});
  badge->set_text("!");
  popup.chestItem = rect->game_object()->handle();
  popup.chestFreeButton = free->game_object()->handle();
  popup.chestBuyButton = paid->game_object()->handle();
  // The handle goes to the parent of the badge's text, so that hiding it takes the whole badge
  // away and not just the \"!\". It starts hidden until RefreshLootboxNotification has looked at
  // the progress.
  popup.chestNotification = badge->transform()->parent()->game_object()->handle();
  popup.chestNotification->set_active(false);
}

}  // namespace

// Open calls this each time, so both templates are guarded against a second registration. The
// lambdas run when an object is built from the template, not here, which is why everything they
// need comes in through their parameters.
void CreatureStorePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<CreatureStorePopup>(
      TemplatePath, kWindow, [](CreatureStorePopup& popup, engine::RectTransform& window) {
        engine::Handle<CreatureStorePopup> self(&popup);
        PopupTemplates::AddText(window, "creatureStoreTitle", {0, 675}, {760, 100}, 60);
        ShopRowParts::CloseButton(window, {440, 675}, [self] {
          if (self) self->PressNo();
        });
        engine::ScrollRect* scroll = ShopRowParts::ScrollList(window, {0, -55}, kViewport);
        popup.scrollRect = engine::Handle<engine::ScrollRect>(scroll);
        popup.rowsParent = scroll->content;
        // Added to the list while the template is built, before Initializing appends the creature
        // rows, so the chest stays on top.
        AddChestRow(popup, *scroll->content);
        // Bubbles hang on the window and not on the scrolled content, so they neither move with
        // the list nor get cut off by it.
        popup.bubblesParent = engine::Handle<engine::RectTransform>(&window);
      });
  if (engine::Templates::has(BubbleTemplatePath)) return;
  // It takes no touches.
  engine::Templates::register_template(BubbleTemplatePath, [](engine::GameObject& root) {
    root.set_name("Bubble");
    root.add_component<engine::RectTransform>()->set_size({170, 170});
    auto* picture = root.add_component<engine::ui::Image>();
    picture->preserve_aspect = true;
    picture->raycast_target = false;
    root.add_component<Bubble>();
  });
}

CreatureStorePopup* CreatureStorePopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  return popups->OpenPopup<CreatureStorePopup>();
}

// Builds one row's widgets and hands them to its CatShopElem, without any creature data.
// ShowCatElements must call Init on the result afterwards, which needs the handles set here. The
// premium flag changes only the object's name and the tint of its background.
CatShopElem* CreatureStorePopup::MakeRow(bool premium) {
  engine::RectTransform* rect = ShopRowParts::Row(*rowsParent, premium ? "Premium" : "Row", kRow);
  if (premium)
    if (auto* slot = rect->game_object()->get_component<engine::ui::Image>()) slot->color = {0.86f, 0.8f, 1, 1};
  auto* row = rect->game_object()->add_component<CatShopElem>();
  row->catImage = engine::Handle<engine::ui::Image>(ShopRowParts::Picture(*rect, "Creature", {-375, 0}, {170, 170}));
  row->catNameText = engine::Handle<engine::Text>(
      ShopRowParts::Label(*rect, "Name", {-40, 55}, {500, 64}, 42, PopupTemplates::InkColor));
  row->catInfoText =
      engine::Handle<engine::Text>(ShopRowParts::Label(*rect, "Info", {-40, -35}, {500, 110}, 32, kGrey));
  engine::Handle<CatShopElem> self(row);
  MoneyVisual* coins =
      ShopRowParts::MoneyButton(*rect, "Coins", {330, 48}, {240, 96}, PopupTemplates::ButtonArt, [self] {
        if (self) self->BuyForCoins();
      });
  row->buyForCoinButton = coins->game_object()->handle();
  row->coinPriceText = coins->valueMoney;
  row->moneyCanvasGroup =
      engine::Handle<engine::CanvasGroup>(coins->game_object()->add_component<engine::CanvasGroup>());
  MoneyVisual* diamonds =
      ShopRowParts::MoneyButton(*rect, "Diamonds", {330, -58}, {240, 96}, "ui/buttons/purple", [self] {
        if (self) self->BuyForDiamonds();
      });
  diamonds->SetMoneyType(TypeMoney::Diamond, true);
  row->buyForDiamondButton = diamonds->game_object()->handle();
  row->diamondPriceText = diamonds->valueMoney;
  // The video button lies exactly over the diamond button, so the two must not be shown together.
  // It starts hidden.
  engine::Button* video = ShopRowParts::Button(*rect, "Video", {330, -58}, {240, 96}, "ui/buttons/yellow", [self] {
    if (self) self->BuyForAds();
  });
  ShopRowParts::Picture(*PlainWidgets::RectOf(*video), "Ico", {0, 0}, {80, 80}, "ui/icons/video");
  row->adsButton = video->game_object()->handle();
  row->adsButton->set_active(false);
  engine::GameObject* mark = ShopRowParts::Attention(*rect, {-440, 85});
  mark->set_active(false);
  row->attentionIco = mark->handle();
  return row;
}

int CreatureStorePopup::VideoRow(int count, bool firstOpening, float draw) {
  const int offset = firstOpening || draw > ThirdLastVideoChance ? 2 : 3;
  const int row = count - offset;
  return row > 0 ? row : -1;
}

// The loop value is one above the id it counts on the field. With five opened creatures, one of id
// 4 and none of id 3, the step a = 5 notes the single one, and a = 4 returns 4 if its coin price
// can't be paid. If it can, the walk goes on downwards. Meeting two or more of a creature ends the
// walk without a hint, since what lies below is no longer looked at.
int CreatureStorePopup::OptimalCreatureIndex(int openedCreatures, const std::function<int(int)>& countOnField,
                                             const std::function<bool(int)>& affordableForCoins) {
  bool singleSeen = false;
  for (int a = openedCreatures; a >= 1; --a) {
    const int onField = countOnField(a - 1);
    if (onField >= 2) return -1;
    if (onField == 1) {
      singleSeen = true;
      continue;
    }
    if (singleSeen && !affordableForCoins(a)) return a;
  }
  return -1;
}

int CreatureStorePopup::GetOptimalCreaureIndex() const {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return -1;
  PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
  PlanetResourceDataWrapper& field = *planet->PlanetResourceData;
  const int idPlanet = planet->GetIdPlanet();
  return OptimalCreatureIndex(
      progress.GetNumberOpenedCreatures(), [&field](int id) { return field.GetCountCreaturesById(id); },
      [&progress, idPlanet](int id) {
        // The price depends on how many of this creature were already bought for coins, so the
        // hint can change from one opening to the next. Without resource data nothing counts as
        // affordable.
        const double price =
            Balance::GetCreaturePrice(idPlanet, id, progress.GetCountOfBoughtCreature(id, TypeMoney::Coin));
        return PlayerData::DataResources && PlayerData::DataResources->IsEnoughtMoneyForRemove(price, TypeMoney::Coin);
      });
}

void CreatureStorePopup::ShowCatElements(int count) {
  // Drawn once for the whole list, so that at most one row gets the video.
  const int videoRow = VideoRow(count, FirstOpenCreaturesPopupInSession, engine::Random::instance().value());
  engine::Handle<CreatureStorePopup> self(this);
  for (int index = 0; index < count; ++index) {
    // A creature left out here keeps its index, so the rows after it still carry the right id, but
    // shopElements is then shorter than `count` and a position in it no longer equals a creature
    // id.
    if (!CreaturesDB::FindCreatureInfo(index)) {
      engine::Log::errorf("CREATURE STORE: creature {} is not in the creatures database: its row is left out", index);
      continue;
    }
    // With one or two rows no row is premium; with three it is the row at index 2.
    CatShopElem* row = MakeRow(index >= 2 && index == count - 1);
    row->rowsCount = count;
    row->Init(index, index == videoRow);
    row->TryBuyEvent.add(this, [self](CatShopElem* elem, TypeMoney money) {
      if (self) self->TryBuyHandler(elem, money);
    });
    shopElements.emplace_back(row);
  }
  // Looked up by idCat and not by position, because rows may have been left out above. The bound
  // also drops a hint for a creature the store doesn't list yet.
  const int hint = GetOptimalCreaureIndex();
  if (hint >= 0 && hint < count)
    for (const auto& row : shopElements)
      if (row && row->idCat == hint) row->SetAsOptimal();
}

void CreatureStorePopup::Initializing() {
  IMainScreen* gui = IMainScreen::Instance();
  if (gui)
    if (ITopPanel* top = gui->GetTopPanel()) top->SetAsMain(true);
  PlayerStatisticDataWrapper* statistics = PlayerData::DataStatistic.get();
  PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  PlanetItemWrapper* planet = CurrentPlanet();
  // Without statistics, progress or a planet the window stays without creature rows, and no
  // counter or flag is changed.
  if (!statistics || !progress || !planet) return;
  // Tested before the counter goes up, so the very first opening of the store shows no
  // interstitial.
  if (statistics->CountOpenedCatsShop() > 0) GuiServices::TryShowPacedInterstitial();
  statistics->SetCountOpenedCatsShop(statistics->CountOpenedCatsShop() + 1);
  if (!statistics->HasSeenChestInCreatureStore() && progress->LootboxUnlockCounter() > 1)
    statistics->SetHasSeenChestInCreatureStore(true);
  // Made after the rows' list, so a bubble is drawn over the rows.
  if (bubbles.Count() == 0 && bubblesParent)
    bubbles.Init(BubbleTemplatePath, bubblesParent->transform(), BubblePoolSize);
  ShowCatElements(planet->PlanetProgressData->GetNumberAvailableCreaturesInStore());
  bubbles.Reset();
  if (gui) gui->RefreshUsersPathButtons();
  // The count of coin purchases starts afresh at each opening, but only once the tap lesson is
  // passed. Until then it keeps INT_MAX, and TryBuyHandler leaves it alone too, as adding to it
  // would overflow.
  if (progress->IsTypeTutorialScenarioPassed(TypeTutorialScenario::TapTeaching)) numberOfBuyingCreaturesLastTime = 0;
  // The flag is set together with the gift, so the coins come once. Without resource data neither
  // happens, and the gift waits for a later visit.
  if (!progress->HasSeenCreatureShop() && PlayerData::DataResources) {
    PlayerData::DataResources->AddMoney(FirstVisitCoins, TypeMoney::Coin, true);
    progress->SetHasSeenCreatureShop(true);
  }
  // The chest row needs both a counter of at least 2 and at least seven opened creatures.
  const bool chest = progress->LootboxUnlockCounter() > 1 && planet->PlanetProgressData->GetNumberOpenedCreatures() > 6;
  if (chestItem) chestItem->set_active(chest);
  if (chestFreeButton) chestFreeButton->set_active(!progress->HasUsedFreeLootbox());
  if (chestBuyButton) chestBuyButton->set_active(progress->HasUsedFreeLootbox());
  RefreshLootboxNotification();
  if (progress->IsTypeTutorialScenarioPassed(TypeTutorialScenario::BuyForDiamonds) &&
      !progress->VisitedShopAfterTutorial()) {
    // Marks the last row a single time, at the first opening after the diamond lesson; the flag
    // below keeps later openings from repeating it.
    if (!shopElements.empty() && shopElements.back()) shopElements.back()->Notify();
    progress->SetVisitedShopAfterTutorial(true);
  }
}

void CreatureStorePopup::OnOpenWindowComplete() {
  BasePopup::OnOpenWindowComplete();
  if (!scrollRect) return;
  // The saved position is put back before the listener is added, so this move doesn't reach
  // HandleScroll through the event. The call at the end then sets the rows' visibility once for
  // the restored position.
  if (engine::RectTransform* content = scrollRect->content.get())
    content->set_anchored_position({content->anchored_position().x, lastYPositionOfScrollPanel});
  engine::Handle<CreatureStorePopup> self(this);
  scrollRect->on_value_changed.add(this, [self](engine::Vector2) {
    if (self) self->HandleScroll();
  });
  HandleScroll();
}

void CreatureStorePopup::HandleScroll() {
  // The layout has to be current before the rows are tested against the viewport; otherwise new or
  // just moved rows would be judged by old positions.
  engine::RectTransform::force_update_canvases();
  for (const auto& row : shopElements) {
    if (!row) continue;
    auto* rect = PlainWidgets::RectOf(*row);
    row->SetVisible(scrollRect && rect && scrollRect->is_visible(*rect, true));
  }
}

void CreatureStorePopup::fixed_update() {
  for (const auto& row : shopElements)
    if (row) row->RefreshAccess();
}

engine::GameObject* CreatureStorePopup::GetBuyForCoinsButtonInTheFirstElement() const {
  return shopElements.empty() || !shopElements.front() ? nullptr : shopElements.front()->GetBuyForCoinsButton();
}

// The badge needs a chest that is unlocked, by the counter or by eight opened creatures on the
// first planet, and one that can be had now: the free one, or 15 diamonds in hand. It is called
// again after purchases that spend diamonds, since these can make the chest unaffordable.
void CreatureStorePopup::RefreshLootboxNotification() {
  if (!chestNotification || !PlayerData::DataProgress || !PlayerData::DataPlanets) return;
  PlayerProgressDataWrapper& progress = *PlayerData::DataProgress;
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(0);
  const bool unlocked =
      progress.LootboxUnlockCounter() >= 2 || (first && first->PlanetProgressData->GetNumberOpenedCreatures() >= 8);
  const bool buyable = !progress.HasUsedFreeLootbox() ||
                       (PlayerData::DataResources &&
                        PlayerData::DataResources->IsEnoughtMoneyForRemove(ChestDiamonds, TypeMoney::Diamond));
  chestNotification->set_active(unlocked && buyable);
}

void CreatureStorePopup::MakeChest(int creatures) {
  if (CreatureChestController* chest = CreatureChestController::Instance()) {
    chest->CreateChest(creatures);
    return;
  }
  // Without the board's chest its creatures come at once, low ones mostly, as the chest would give them.
  PlanetItemWrapper* planet = CurrentPlanet();
  GameController* board = GameController::Instance();
  if (!planet || !board) return;
  const int top = planet->PlanetProgressData->GetNumberOpenedCreatures() - 1;
  engine::Random& random = engine::Random::instance();
  for (int i = 0; i < creatures; ++i) {
    // The id is the mean of two draws, rounded down: with five opened creatures `top` is 4, and
    // draws of 0 and 3 give 1. With one opened creature or none there is nothing to draw from and
    // the id is 0.
    const int id = top > 0 ? (random.range(0, top) + random.range(0, top)) / 2 : 0;
    const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
    board->CreateCat(id, {at.x, at.y, 0}, false, -1);
  }
}

// The free chest is used up first, and its flag is set before the chest is made. After that each
// chest costs 15 diamonds. Both ways close the store, which lets the chest on the board be seen.
void CreatureStorePopup::BuyCreaturesChest() {
  PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!progress || !money) return;
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  if (!progress->HasUsedFreeLootbox()) {
    statistics.ValueOfBoughtCreaturesChestInStore += 1;
    progress->SetHasUsedFreeLootbox(true);
    MakeChest(ChestCreatures);
    Close();
    return;
  }
  // Checked ahead of the removal because the chest is made first: without this test a player short
  // of diamonds would get the creatures anyway.
  if (!money->IsEnoughtMoneyForRemove(ChestDiamonds, TypeMoney::Diamond)) {
    CallNoDiamondsPopup();
    return;
  }
  statistics.ValueOfBoughtCreaturesChestInStore += 1;
  MakeChest(ChestCreatures);
  money->RemoveMoney(ChestDiamonds, TypeMoney::Diamond, true, false);
  RefreshLootboxNotification();
  Close();
  statistics.NumberOfCrystallsIsConvertedToLootbox += ChestDiamonds;
}

void CreatureStorePopup::TryBuyHandler(CatShopElem* elem, TypeMoney typeMoney) {
  PlanetItemWrapper* planet = CurrentPlanet();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!elem || !planet || !money) return;
  // A second press on the same creature is ignored while its purchase is still open, which matters
  // for a video, whose result comes later. Each way out of a purchase must set the id back to -1,
  // or that row would stay dead.
  if (elem->idCat == idOfBuyingCat) return;
  idOfBuyingCat = elem->idCat;
  const int id = elem->idCat;
  auto creature = CreaturesDB::FindCreatureInfo(id);
  // Room is checked before money is taken. A creature missing from the database skips this test.
  if (creature && GameHelper::IsRegionFull(creature->IdRegion, -1)) {
    if (IPopupController* popups = PopupSystem::Instance())
      if (NoRoomPopup* popup = popups->OpenPopup<NoRoomPopup>()) popup->SetData(NoRoomData(id));
    Close();
    return;
  }
  PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
  PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
  if (typeMoney == TypeMoney::Diamond) {
    if (money->RemoveMoney(elem->diamondPrice, TypeMoney::Diamond, true, false)) {
      progress.CreatureWasBought(id, TypeMoney::Diamond);
      statistics.ValueOfBoughtCatsForDiamonds += 1;
      QuestProgress::TrackProgress(QuestType::BuyCreatures, 1);
      elem->RefreshAfterBought();
      CatBoughtHandler(elem, true);
      RefreshLootboxNotification();
    } else {
      // The purchase id is not cleared here directly; the Close inside this call does it.
      CallNoDiamondsPopup();
    }
  } else if (typeMoney == TypeMoney::Coin) {
    if (money->RemoveMoney(elem->coinPrice, TypeMoney::Coin, true, false)) {
      progress.CreatureWasBought(id, TypeMoney::Coin);
      statistics.ValueOfBoughtCatsForCoins += 1;
      statistics.StorePurchasesDaily += 1;
      QuestProgress::TrackProgress(QuestType::BuyCreatures, 1);
      elem->RefreshAfterBought();
      CatBoughtHandler(elem, false);
      // Matches the reset in Initializing: before the tap lesson is passed the counter holds
      // INT_MAX and must not be raised.
      if (PlayerData::DataProgress->IsTypeTutorialScenarioPassed(TypeTutorialScenario::TapTeaching))
        ++numberOfBuyingCreaturesLastTime;
    } else {
      idOfBuyingCat = -1;
      CallNoCoinsPopup();
    }
  } else {
    // Neither coins nor diamonds means a video. This call returns before the reward is known, so
    // the creature comes from the grant callback and not from here.
    ShowAds(elem);
  }
  if (IMainScreen* gui = IMainScreen::Instance())
    if (IMainWindow* window = gui->GetMainGameWindow()) window->CheckFullOfTheFirstRegion();
}

// The common end of a coin, diamond or video purchase. Only diamonds pass `premium` as true. The
// purchase id is released first, so the same row can be bought again at once.
void CreatureStorePopup::CatBoughtHandler(CatShopElem* elem, bool premium) {
  idOfBuyingCat = -1;
  if (PlayerData::DataProgress) PlayerData::DataProgress->UnlockAchievements();
  if (GameController* board = GameController::Instance()) board->CatBoughtHandler(elem->idCat, premium);
  if (!TutorialState::IsTutorialActive()) ShowBoughtBubble(*elem);
}

void CreatureStorePopup::ShowBoughtBubble(const CatShopElem& elem) {
  if (!elem.catImage) return;
  // A resting bubble, or one more when every bubble is flying.
  Bubble* chosen = bubbles.Get();
  if (!chosen) return;
  const engine::Transform& picture = *elem.catImage->transform();
  // Position and scale are taken from the row's picture at this moment, so the bubble starts right
  // over it wherever the list is scrolled.
  chosen->ShowAt(picture.position(), picture.local_scale(), elem.catImage->sprite);
}

void CreatureStorePopup::ShowAds(CatShopElem* elem) {
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  placement.hasQuota = false;
  // The count, the warning's record and the save come after the reward, as the placement does them.
  engine::Handle<CreatureStorePopup> self(this);
  engine::Handle<CatShopElem> row(elem);
  // The popup or the row may be gone when the reward arrives, so both handles are checked before
  // the creature is handed out. The two lines after that touch only static fields and need no live
  // popup.
  placement.grant = [self, row] {
    if (self && row) self->CatBoughtHandler(row.get(), false);
    CatShopElem::countShowedAdsForCat += 1;
    idOfBuyingCat = -1;
  };
  // A video that ends without a reward must release the purchase id as well, or the next press on
  // the same row would be ignored.
  placement.closed = [] { idOfBuyingCat = -1; };
  placement.cancelled = [] { idOfBuyingCat = -1; };
  placement.Press();
}

void CreatureStorePopup::RewardVideoClosed() {
  PlayerData::IsRewardShowing = false;
  idOfBuyingCat = -1;
}

// The store closes first and comes back after either answer, as a new popup built with fresh rows
// and at the saved scroll position.
void CreatureStorePopup::CallNoCoinsPopup() {
  Close();
  if (NoCoinsPopup* popup = NoCoinsPopup::Open()) {
    popup->YesEvent.add(&ReopenStore);
    popup->NoEvent.add(&ReopenStore);
  }
}

void CreatureStorePopup::CallNoDiamondsPopup() {
  Close();
  // Only a refusal brings the store back from here; the other answer is left to the diamonds
  // popup.
  if (NoDiamondsPopup* popup = NoDiamondsPopup::Open()) popup->NoEvent.add(&ReopenStore);
}

void CreatureStorePopup::Close() {
  BasePopup::Close();
  if (IMainScreen* gui = IMainScreen::Instance()) gui->RefreshUsersPathButtons();
  // Kept in a static field, because the next opening builds a new popup and reads the position
  // back in OnOpenWindowComplete.
  if (scrollRect)
    if (engine::RectTransform* content = scrollRect->content.get())
      lastYPositionOfScrollPanel = content->anchored_position().y;
  // From now until the process state is reset, VideoRow goes by the random draw.
  FirstOpenCreaturesPopupInSession = false;
  idOfBuyingCat = -1;
}

void CreatureStorePopup::Disposing() {
  // Runs twice for a popup closed through the controller.
  if (disposed) return;
  // The flag keeps the second run from calling StartShowLightings on the board again. The
  // listeners registered with this popup as owner are removed here, so that no row or scroll event
  // can reach it later.
  disposed = true;
  for (const auto& row : shopElements)
    if (row) row->TryBuyEvent.remove_all_of(this);
  if (scrollRect) scrollRect->on_value_changed.remove_all_of(this);
  if (GameController* board = GameController::Instance()) board->StartShowLightings();
}
