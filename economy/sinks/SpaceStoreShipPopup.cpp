/*
 * Runs a trade with the space store ship: a free one with a fixed slot, or a paid one with a
 * rolled slot. Both end in Payout, which gives the reward at once or, for creatures, after the
 * planet's art has loaded, while the reward display runs beside it. FinishDisplay then hides the
 * reward and closes the window. The trading flag blocks a second trade from Payout until the
 * reward is hidden, and art loaded for a reward is released after the window has closed.
 */
#include "economy/sinks/SpaceStoreShipPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "board/CoinFromBundle.h"
#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "economy/CreatureChestController.h"
#include "economy/MoneyVisual.h"
#include "economy/NewCurrencySinksHelper.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/sinks/RewardDisplay.h"
#include "economy/sinks/SinkRewards.h"
#include "engine/core/Templates.h"
#include "engine/services/Random.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {
constexpr const char* kCreatureKey = "Experiment.New.Currency.Sinks.CreatureText.SpaceStoreShip";
// Sector order: chest of 5, chest of 3, one creature, four and six minutes of income.
constexpr int kChestCreatures[] = {5, 3};
// Indexed by sector - 3: sector 3 pays four minutes and sector 4 six.
constexpr double kIncomeMinutes[] = {4, 6};
// Null: the open planet's coin.
const char* const kSectorArt[SpaceStoreShipPopup::Sectors] = {"board/pack-box", "board/pack-box", "board/store-box",
                                                              nullptr, nullptr};

// The creature chest of that many creatures; without the board's chest, as many store boxes.
void CreateCreatureChest(int count) {
  if (CreatureChestController* chest = CreatureChestController::Instance()) {
    chest->CreateChest(count);
    return;
  }
  GameController* game = GameController::Instance();
  // Each box draws its own id, so the boxes may hold different creatures; without a game the loop
  // does not start.
  for (int i = 0; game && i < count; ++i) game->CreateStoreBox(SinkRewards::DrawCreatureId(), false);
}
}  // namespace

void SpaceStoreShipPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<SpaceStoreShipPopup>(
      TemplatePath, {900, 1160}, [](SpaceStoreShipPopup& popup, engine::RectTransform& window) {
        engine::Handle<SpaceStoreShipPopup> self(&popup);
        PopupTemplates::AddText(window, "spaceStoreShipTitle", {0, 480}, {820, 110}, 56);
        PopupTemplates::AddPicture(window, "Ship", {0, 220}, {300, 300}, "ui/region/age-4");
        PopupTemplates::AddText(window, "spaceStoreShipText", {0, -30}, {800, 150}, 40);
        // The goods on offer, smallest first.
        const char* goods[] = {"ui/currency/coin", "board/store-box", "board/pack-box"};
        for (int i = 0; i < 3; ++i) {
          engine::ui::Image* picture =
              PopupTemplates::AddPicture(window, ("Goods" + std::to_string(i)).c_str(),
                                         {-220.f + 220.f * static_cast<float>(i), -200}, {150, 150}, goods[i]);
          // The income is paid in the open planet's coins.
          if (i == 0) CoinFromBundle::AddTo(*picture);
        }
        // One entry per sector, in order, because Payout indexes this list by sector without
        // checking its size.
        for (const char* art : kSectorArt)
          popup.rewardSprites.push_back(art ? ArtList::GetSprite(art) : MoneyVisual::CurrentCoinSprite());

        engine::Button* buy = PopupTemplates::AddButton(window, "spaceStoreShipBuy", {-170, -420}, [self] {
          if (self) self->Buy();
        });
        buy->game_object()->set_name("Buy");
        engine::RectTransform* buyRect = PlainWidgets::RectOf(*buy);
        if (engine::Text* label = buy->game_object()->get_component_in_children<engine::Text>())
          label->game_object()->get_component<engine::RectTransform>()->set_anchored_position({-40, 0});
        engine::Text* price = PlainWidgets::Text(*buyRect, "Price", "5", {70, 0}, {60, 100}, 44);
        popup.priceText = engine::Handle<engine::Text>(price);
        PopupTemplates::AddPicture(*buyRect, "Diamond", {115, 0}, {56, 56}, "ui/currency/diamond");
        popup.buyButton = buy->game_object()->handle();
        // Shares Buy's spot; Initializing shows one of the two.
        engine::Button* free = PopupTemplates::AddButton(window, "spaceStoreShipFree", {-170, -420}, [self] {
          if (self) self->TakeFree();
        });
        free->game_object()->set_name("Free");
        popup.freeButton = free->game_object()->handle();
        PopupTemplates::AddButton(
            window, "close", {170, -420},
            [self] {
              if (self) self->PressNo();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("No");

        engine::Color clear = RewardBackgroundColor;
        clear.a = 0;
        RewardDisplay::Widgets reward = RewardDisplay::Build(window, {0, 40}, clear);
        popup.rewardBackground = reward.background;
        popup.rewardImage = reward.image;
        popup.rewardText = reward.text;
        if (popup.rewardBackground) popup.rewardBackground->game_object()->set_active(false);
      });
}

SpaceStoreShipPopup* SpaceStoreShipPopup::Open() {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  SpaceStoreShipPopup* popup = popups->OpenPopup<SpaceStoreShipPopup>();
  if (popup) NewCurrencySinksHelper::OpenedSpaceStoreShipPopup();
  return popup;
}

// Takes the slots' chances off x in turn until nothing is left. With chances of 0.3 and 0.2, say,
// x = 0.4 leaves 0.1 after slot 0 and falls below zero at slot 1, which wins.
int SpaceStoreShipPopup::Roll(float x) {
  for (int slot = 0; slot < Sectors; ++slot) {
    x -= probabilities[static_cast<std::size_t>(slot)];
    if (x <= 0) return slot;
  }
  // Reached when rounding leaves a sliver of x after the last chance; the last slot takes it.
  return Sectors - 1;
}

// Two below the opened count: 10 opened gives 8. With a maxId of 50, 51 or more opened give 49 if
// the database is large enough. The inner max keeps the upper limit from falling below the lower
// one, which std::clamp requires, so an empty database gives 0.
int SpaceStoreShipPopup::CreatureIdFor(int opened, int maxId, int creaturesInDatabase) {
  const int a = std::min(opened, maxId + 1);
  return std::clamp(a - 2, 0, std::max(0, creaturesInDatabase - 2));
}

void SpaceStoreShipPopup::Initializing() {
  // True here means the free trade has been used, so Buy shows; false shows Free.
  const bool freeTaken = NewCurrencySinksHelper::IsFirstUseSpaceStoreShip();
  if (buyButton) buyButton->set_active(freeTaken);
  if (freeButton) freeButton->set_active(!freeTaken);
  // A literal, not taken from Price, which is what Buy charges: a new price has to be written here
  // and in the template too.
  if (priceText) priceText->set_text("5");
}

void SpaceStoreShipPopup::TakeFree() {
  if (trading || !NewCurrencySinksHelper::Model()) return;
  // Marked before the payout, so that Initializing, run again after the display, offers Buy.
  NewCurrencySinksHelper::SetFirstUseSpaceStoreShip();
  Payout(FreeSlot);
}

void SpaceStoreShipPopup::Buy() {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (trading || !money || !NewCurrencySinksHelper::Model()) return;
  // With too few diamonds nothing is charged and trading stays false, so the player can try again.
  if (money->Diamonds() < static_cast<uint64_t>(Price)) {
    NoDiamondsPopup::Open();
    return;
  }
  money->RemoveMoney(Price, TypeMoney::Diamond, true, false);
  NewCurrencySinksHelper::SetUseSpaceStoreShip();
  Payout(Roll(engine::Random::instance().value()));
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().SpaceExchangeActivatedDaily;
}

void SpaceStoreShipPopup::Payout(int slot) {
  trading = true;
  const int sector = SectorOfSlot(slot);
  lastSector = sector;
  if (buyButton) buyButton->set_active(false);
  if (freeButton) freeButton->set_active(false);
  if (rewardImage) rewardImage->sprite = rewardSprites[static_cast<std::size_t>(sector)];
  if (rewardBackground) rewardBackground->game_object()->set_active(true);
  engine::Handle<SpaceStoreShipPopup> self(this);
  // The display starts before its text is set; the branches below fill it in, or the creature
  // callback does so later.
  rewardShow = RewardDisplay::Show(rewardBackground.get(), rewardImage.get(), rewardText.get(), RewardBackgroundColor,
                                   ShowRewardSeconds, [self] {
                                     if (self) self->FinishDisplay();
                                   });
  engine::Text* text = rewardText.get();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet) actualRace = planet->PlanetProgressData->ActualRace();
  if (sector >= 3) {
    // An income of 20 a second on sector 4 gives 20 * 6 * 60 = 7200 coins.
    const double amount = SinkRewards::Income() * kIncomeMinutes[sector - 3] * 60;
    RewardItem line = SinkRewards::GrantCoins(amount);
    // The coin in the list was chosen when the window was built; this one follows the planet open
    // now.
    if (rewardImage && line.RewardSprite) rewardImage->sprite = line.RewardSprite;
    if (text) text->set_text(line.CountText);
  } else if (sector <= 1) {
    const int count = kChestCreatures[sector];
    if (text) text->set_text("+" + std::to_string(count) + " " + Localizator::Translate(kCreatureKey));
    GiveCreatures([count] { CreateCreatureChest(count); });
  } else {
    const int opened = planet ? planet->PlanetProgressData->GetNumberOpenedCreatures() : 0;
    const int id = CreatureIdFor(opened, GameHelper::GetMaxCreatureId(),
                                 CreaturesDB::Current() ? CreaturesDB::GetCountCreaturesInUniverse() : 0);
    // The callback writes the name, perhaps only after the art has loaded; until then no earlier
    // text shows.
    if (text) text->set_text("");
    engine::Handle<engine::Text> label(text);
    // Copied out because the callback may run after this call has returned, and it holds no
    // reference to the popup.
    const TypeRace race = actualRace;
    GiveCreatures([label, id, race] {
      if (auto info = CreaturesDB::FindCreatureInfo(id); info && label)
        label->set_text("+1  " + Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(*info, race)));
      if (GameController* game = GameController::Instance()) game->CreateStoreBox(id, false);
    });
  }
}

void SpaceStoreShipPopup::GiveCreatures(std::function<void()> give) {
  PlanetItemWrapper* planet = CurrentPlanet();
  // The board's own planet art is in use as it is; only a planet whose art is out is loaded for the reward.
  if (!planet || ResourcesManager::LoadedPlanet() == planet->GetIdPlanet()) {
    give();
    return;
  }
  loadedArt = true;
  // The listener needs its own token to unsubscribe, but the token is known only once add returns,
  // so the two share it through a pointer. Subscribing comes before the load, so an event raised
  // during that call is not missed.
  auto token = std::make_shared<engine::EventToken>(0);
  *token = ResourcesManager::PlanetResourcesLoadedEvent.add([token, give = std::move(give)] {
    ResourcesManager::PlanetResourcesLoadedEvent.remove(*token);
    give();
  });
  ResourcesManager::LoadNewPlanetResources(planet->GetIdPlanet());
}

void SpaceStoreShipPopup::FinishDisplay() {
  engine::Color clear = RewardBackgroundColor;
  clear.a = 0;
  engine::Handle<SpaceStoreShipPopup> self(this);
  rewardShow = RewardDisplay::Hide(rewardBackground.get(), rewardImage.get(), rewardText.get(), clear, [self] {
    if (!self) return;
    self->trading = false;
    // Puts back the right button for the next trade: after the free one that is Buy.
    self->Initializing();
    if (self->rewardBackground) self->rewardBackground->game_object()->set_active(false);
    self->Close();
  });
}

void SpaceStoreShipPopup::OnCloseWindowComplete() {
  // Copied and cleared first, so nothing after the base call reads the popup's members.
  const bool release = loadedArt;
  loadedArt = false;
  BasePopup::OnCloseWindowComplete();
  if (release) ResourcesManager::UnloadOldPlanetResources();
}

// Stops a display still running, so its end callback does not go on to hide the reward or close a
// popup being disposed of.
void SpaceStoreShipPopup::Disposing() { rewardShow.kill(); }
