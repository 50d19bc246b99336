/*
 * Drives one row of the upgrade shop: what it says, what it costs, how many levels the player
 * could afford, and the purchase itself. Refresh finds the planet's record for the row's kind,
 * hides the row if the kind cannot be offered, and otherwise fills in texts, price and badge. Buy
 * takes the money first, then moves the record on, tells listeners and updates statistics, quests,
 * achievements and, for capsule kinds, the region's bubbles. The record is cached in
 * improvementData, which several methods read without looking it up, so Refresh or Record has to
 * run before them.
 */
#include "economy/UpgradeShopElement.h"

#include <fmt/format.h>

#include <bitset>
#include <cmath>

#include "board/CreaturesDB.h"
#include "board/GameController.h"
#include "board/MutagenController.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/ImprovementsDB.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/Balance.h"
#include "economy/ImprovementsController.h"
#include "economy/MoneyVisual.h"
#include "economy/UpgradeShopPopup.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/Localizator.h"
#include "kit/popups/PopupSystem.h"

namespace {

// Kinds whose lack in the catalogue was logged already: once a run is enough.
std::bitset<32> reportedMissing;
// The variable exists for its initialiser, which registers the reset. The events are static, so
// their handlers would otherwise stay on after the state is reset.
[[maybe_unused]] const bool joinedProcessState = engine::ProcessState::join("UpgradeShopElement", [] {
  reportedMissing.reset();
  UpgradeShopElement::FirstRegionBubbleShopClosedEvent.clear();
  UpgradeShopElement::ImprovementBoughtEvent.clear();
});

bool IsAllowed(const PlanetData& planet, TypeImprovement type) {
  for (TypeImprovement allowed : planet.AllowedUpgrades)
    if (allowed == type) return true;
  return false;
}

// Indexed by the enum's number, so the order must follow the enum. The names are also the stems of
// translation keys such as Magnet_Before; changing one changes the key looked up. A number past
// the end is returned as digits.
std::string KindName(TypeImprovement type) {
  static constexpr const char* names[] = {
      "CreatingCapsuleTime", "AutoCollectCoins", "StartCatLevel",  "MergeScale",     "Magnet",
      "AutoBurstBubble",     "Mutagen",          "CapsuleRegion2", "CapsuleRegion3", "CapsuleRegion4"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(names) ? names[index] : std::to_string(index);
}

// At most one decimal and no trailing zero.
std::string OneDecimal(double value) {
  // 2.54 gives 2.5, and 2.96 rounds to 3 and prints without a decimal.
  const double rounded = std::round(value * 10) / 10;
  // A small negative such as -0.04 rounds to negative zero, which would print with a minus sign;
  // it is replaced by plain zero.
  if (rounded == std::trunc(rounded)) return fmt::format("{:.0f}", rounded == 0 ? 0.0 : rounded);
  return fmt::format("{:.1f}", rounded);
}

std::string Whole(double value) {
  const double rounded = std::round(value);
  return fmt::format("{:.0f}", rounded == 0 ? 0.0 : rounded);
}

double Price(const ImprovementLevelInfo& level) {
  // With no current planet the price is that of planet 0.
  PlanetItemWrapper* planet = CurrentPlanet();
  return Balance::GetUpgradePrice(planet ? planet->GetIdPlanet() : 0, level);
}

double BalanceOf(TypeMoney money) {
  // Without player data the balance is zero, so a level with a price above zero counts as too
  // dear.
  if (!PlayerData::DataResources) return 0;
  return money == TypeMoney::Diamond ? static_cast<double>(PlayerData::DataResources->Diamonds())
                                     : PlayerData::DataResources->Coins();
}

}  // namespace

std::string UpgradeShopElement::EffectText(TypeImprovement type, const ImprovementLevelInfo& current,
                                           const ImprovementLevelInfo* next, float rechargeDuration) {
  // Gives "4s -> 3.5s" while there is a next level and just "4s" at the last one.
  const auto pair = [next](const std::string& now, const std::string& then, const char* unit) {
    return next ? now + unit + " -> " + then + unit : now + unit;
  };
  const double d = rechargeDuration;
  // The value is in tenths of the full recharge time: with d = 5 and value 8 it is 5 - 2 * 5 / 10
  // = 4 seconds, and value 10 leaves the full 5.
  const auto interval = [d](const ImprovementLevelInfo& level) { return d - (10 - level.Value) * d / 10; };
  switch (type) {
    case TypeImprovement::CreatingCapsuleTime:
      return pair(OneDecimal(interval(current)), next ? OneDecimal(interval(*next)) : "", "s");
    case TypeImprovement::AutoCollectCoins:
      return pair(OneDecimal(current.Value), next ? OneDecimal(next->Value) : "", "h");
    case TypeImprovement::StartCatLevel:
      // Shows a single number, the level the next purchase would give; at the last level it is the
      // current value plus one.
      return Localizator::Translate("level") + " " + OneDecimal(next ? next->Value : current.Value + 1);
    case TypeImprovement::MergeScale:
      return pair(OneDecimal(current.Value), next ? OneDecimal(next->Value) : "", "%");
    case TypeImprovement::Magnet:
    case TypeImprovement::AutoBurstBubble:
    case TypeImprovement::Mutagen:
      return pair(OneDecimal(current.Value), next ? OneDecimal(next->Value) : "", "s");
    case TypeImprovement::CapsuleRegion2:
    case TypeImprovement::CapsuleRegion3:
    case TypeImprovement::CapsuleRegion4:
      return pair(Whole(current.Value), next ? Whole(next->Value) : "", "");
  }
  return {};
}

int UpgradeShopElement::CountAffordableLevels(TypeImprovement type, int fromLevel, int maxLevel,
                                              const std::function<double(const ImprovementLevelInfo&)>& price,
                                              const std::function<double(TypeMoney)>& balance) {
  const ImprovementsDB& catalogue = ImprovementsDB::Current();
  int count = 0;
  // Both ends are included, and the first level that is absent or too dear ends the count, even if
  // a later one is cheaper. With a balance of 100 and prices 40, 70 and 120 the answer is 2,
  // though the first two cost 110 together.
  for (int level = fromLevel; level <= maxLevel; ++level) {
    const ImprovementLevelInfo* info = catalogue.GetImprovementLevelInfo(type, level);
    // Each level against the balance on its own: the prices are not added up.
    if (!info || price(*info) > balance(info->TypeMoney)) break;
    ++count;
  }
  return count;
}

ImprovementDataItemWrapper* UpgradeShopElement::Record() {
  // Looked up once and kept for this row; while there is no planet it stays null and is tried
  // again on the next call.
  if (!improvementData)
    if (PlanetItemWrapper* planet = CurrentPlanet())
      improvementData = planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(typeImprovement);
  return improvementData;
}

bool UpgradeShopElement::ReportMissingKind() {
  if (ImprovementsDB::Current().GetImprovement(typeImprovement)) return false;
  const auto index = static_cast<std::size_t>(typeImprovement);
  // One log line per kind until the reset; the bounds check keeps test and set inside the 32 bits.
  if (index < reportedMissing.size() && !reportedMissing.test(index)) {
    reportedMissing.set(index);
    engine::Log::errorf("UPGRADES: the improvements catalogue has no kind {} ({}): its row stays hidden",
                        KindName(typeImprovement), index);
  }
  return true;
}

const ImprovementLevelInfo* UpgradeShopElement::GetCurrentLevelInfoImprovement() {
  ImprovementDataItemWrapper* record = Record();
  return record ? record->GetCurrentLevelInfo() : nullptr;
}

const ImprovementLevelInfo* UpgradeShopElement::GetNextLevelInfoImprovement() const {
  // Being const, this reads only the cached record. Until Record has run it returns null, and
  // IsLastUpgrade then answers true.
  return improvementData ? improvementData->GetNextLevelInfo() : nullptr;
}

bool UpgradeShopElement::IsLastUpgrade() const { return GetNextLevelInfoImprovement() == nullptr; }

void UpgradeShopElement::SetInteractive(bool value) {
  if (!canvasGroup) return;
  // Both flags go together: the row ignores input and lets touches through while it is faded.
  canvasGroup->interactable = value;
  canvasGroup->blocks_raycasts = value;
  canvasGroup->set_alpha(value ? 1.f : 0.5f);
}

bool UpgradeShopElement::Refresh() {
  ImprovementDataItemWrapper* record = Record();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!record || !planet || ReportMissingKind() ||
      !IsAllowed(PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()), typeImprovement)) {
    game_object()->set_active(false);
    // RefreshNotification and SetVisible both check this flag, so a hidden row neither counts
    // levels nor uses up its new mark.
    active = false;
    return false;
  }
  // A row that is still locked is hidden here, but its texts and price are filled in all the same.
  const bool shown = record->IsAccessibleAndEnoughtMerges();
  game_object()->set_active(shown);
  active = shown;
  if (attention && !record->IsShowed()) attention->set_active(true);

  const ImprovementLevelInfo* current = GetCurrentLevelInfoImprovement();
  const ImprovementLevelInfo* next = GetNextLevelInfoImprovement();
  const ImprovementLevelInfo* toBuy = nullptr;
  const std::string name = KindName(typeImprovement);
  // Owning a level means the next one is for sale; not owning any means the current level itself
  // is. At level 0 the first purchase therefore buys level 0 and the second level 1.
  if (record->IsBoughtForUsing()) {
    if (descriptionUpgradeText) descriptionUpgradeText->set_text(Localizator::Translate(name + "_After"));
    const float duration = PlanetsDB::Current().GetPlanetByID(planet->GetIdPlanet()).BubbleRechargeDuration;
    if (infoUpgradeText && current) infoUpgradeText->set_text(EffectText(typeImprovement, *current, next, duration));
    toBuy = next;
  } else {
    if (infoUpgradeText) infoUpgradeText->set_text(Localizator::Translate("notBought"));
    if (descriptionUpgradeText) descriptionUpgradeText->set_text(Localizator::Translate(name + "_Before"));
    toBuy = current;
  }
  // Nothing to buy means the last level is owned, so the button goes.
  if (improvementBuyButton) improvementBuyButton->game_object()->set_active(toBuy != nullptr);
  // Has to come after the general texts, because it overwrites the description on event reward
  // planets.
  RefreshElementsForEventPlanet();
  // Hidden first, because RefreshNotification is skipped at the last level and leaves the badge
  // alone on an inactive row.
  if (information) information->set_active(false);
  if (toBuy) {
    RefreshNotification();
    const double price = Price(*toBuy);
    SetInteractive(PlayerData::DataResources &&
                   PlayerData::DataResources->IsEnoughtMoneyForRemove(price, toBuy->TypeMoney));
    if (improvementBuyButton) {
      improvementBuyButton->SetText(GameHelper::FormatPrice(price, false));
      improvementBuyButton->SetMoneyType(toBuy->TypeMoney, true);
    }
  }
  return shown;
}

bool UpgradeShopElement::RefreshNotification() {
  if (!active || !improvementData) return false;
  // Starts at the level for sale: owned level 2 counts from 3, level 0 not yet owned counts from
  // 0.
  const int from = improvementData->Level() + (improvementData->IsBoughtForUsing() ? 1 : 0);
  const int count = CountAffordableLevels(typeImprovement, from, ImprovementsDB::Current().GetMaxLevel(typeImprovement),
                                          &Price, &BalanceOf);
  if (information) information->set_active(count > 0);
  if (count > 0 && informationText) informationText->set_text(std::to_string(count));
  return count > 0;
}

void UpgradeShopElement::RefreshElementsForEventPlanet() {
  PlanetItemWrapper* planet = CurrentPlanet();
  // Only the capsule time row has a look of its own for an event reward planet.
  if (!planet || typeImprovement != TypeImprovement::CreatingCapsuleTime) return;
  const int id = planet->GetIdPlanet();
  if (!PlanetsDB::Current().IsEventRewardPlanet(id)) return;
  const std::string race(CreaturesDB::RaceName(PlanetsDB::Current().GetPlanetByID(id).Race));
  // The icon changes only if both the planet's assets and the picture are found; otherwise the old
  // one stays.
  if (iconImprovement)
    if (auto assets = PlanetAssetsData::GetPlanetAssets(id))
      if (auto sprite = PlanetArt::Picture({assets->CreatingCapsuleUpgradeSprite, id}, PlanetArt::CapsulePixels,
                                           PlanetArt::CapsulePixelsPerUnit))
        iconImprovement->sprite = sprite;
  const std::string name = KindName(typeImprovement);
  // The race's name ends the key, after _Name_, _Before_ or _After_.
  if (titleUpgradeText) titleUpgradeText->set_text(Localizator::Translate(name + "_Name_" + race));
  const bool bought = improvementData && improvementData->IsBoughtForUsing();
  if (descriptionUpgradeText)
    descriptionUpgradeText->set_text(Localizator::Translate(name + (bought ? "_After_" : "_Before_") + race));
}

void UpgradeShopElement::SetVisible(bool visible) {
  // The mark plays once per improvement: the record remembers that it was shown, so later calls
  // stop here.
  if (!active || !visible || !improvementData || improvementData->IsShowed()) return;
  if (attention) attention->set_active(true);
  improvementData->SetAsShowed();
  // The mark stays a moment, then shrinks away.
  engine::Handle<engine::GameObject> mark = attention;
  // Waits 0.8 seconds, then shrinks for another 0.8. The handle is copied because the row may be
  // gone by then, and a tween already on the mark is killed so that two do not fight over its
  // scale.
  engine::tweens::delayed_call(0.8f, [mark] {
    if (!mark) return;
    engine::TweenManager::instance().kill_target(mark->transform().instance_id());
    engine::tweens::scale(mark->transform(), 0.f, 0.8f);
  }).alive_while([mark] { return bool(mark); });
}

void UpgradeShopElement::TellWhenShopCloses() {
  IPopupController* popups = PopupSystem::Instance();
  UpgradeShopPopup* shop = popups ? popups->GetActivePopup<UpgradeShopPopup>() : nullptr;
  if (!shop) return;
  // Once per shop, however often the row is tapped.
  shop->ClosedEvent.remove_all_of(&FirstRegionBubbleShopClosedEvent);
  // The event's own address serves as the owner key, which is how the removal above finds the
  // earlier handler. The event is static, so the handler does not depend on this row still
  // existing.
  shop->ClosedEvent.add(&FirstRegionBubbleShopClosedEvent,
                        [](BasePopup* closed) { FirstRegionBubbleShopClosedEvent.invoke(closed); });
}

void UpgradeShopElement::Buy() {
  // Unscaled time keeps the tap guard running even when game time is slowed or stopped.
  const double now = engine::Time::unscaled_time();
  if (now < blockedUntil) return;
  blockedUntil = now + TapGuardSeconds;
  ImprovementDataItemWrapper* record = Record();
  PlanetItemWrapper* planet = CurrentPlanet();
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!record || !planet || !money) return;
  // Level and ownership are read before the payment, since AddLevel and SetAsBought change them
  // and the bubble step below needs the old level.
  const int before = record->Level();
  const bool wasBought = record->IsBoughtForUsing();
  if (typeImprovement == TypeImprovement::CapsuleRegion2 && !wasBought) TellWhenShopCloses();
  const ImprovementLevelInfo* level = wasBought ? record->GetNextLevelInfo() : record->GetCurrentLevelInfo();
  if (!level) return;
  // Copied, so price and currency stay those of the level paid for after the record has moved on.
  const ImprovementLevelInfo bought = *level;
  const double price = Balance::GetUpgradePrice(planet->GetIdPlanet(), bought);
  // The payment decides: if it fails, the record, statistics and quests stay as they were.
  if (!money->RemoveMoney(price, bought.TypeMoney, true, false)) {
    BuyFailedEvent.invoke(bought);
  } else {
    PlayerStatisticData& statistics = PlayerData::DataStatistic->GetData();
    if (bought.TypeMoney == TypeMoney::Diamond) {
      statistics.NumberOfCrystallsIsConvertedToUpgrades += price;
      statistics.CrystalsForUpgrades += price;
    }
    money->SpendForUpgrades(price, bought.TypeMoney);
    // The first purchase only turns the current level on. From level 0 it leaves level 0 with one
    // purchase counted; the second makes level 1 with two.
    if (wasBought) record->AddLevel();
    record->SetTimesBought(record->TimesBought() + 1);
    record->SetAsBought();
    // Runs after the record is complete, so that it and the listeners called next see the new
    // level.
    ImprovementsController::Refresh();
    // A first magnet or mutagen level shows its button or indicator at once, not at the next start.
    ImprovementBoughtEvent.invoke(typeImprovement);
    MutagenController::Refresh();
    BuySuccessEvent.invoke();
    isBought = true;
    statistics.ValueOfBoughtImprovements += 1;
    statistics.UpgradesPurchasedDaily += 1;
    QuestProgress::TrackProgress(QuestType::BuyUpgrades, 1);
    const int kind = static_cast<int>(typeImprovement);
    // Kinds up to Mutagen count towards the upgrade achievement; the ones after it are the capsule
    // regions.
    if (kind <= static_cast<int>(TypeImprovement::Mutagen)) {
      if (PlayerData::DataAchievement) PlayerData::DataAchievement->PurchaseUpgrade(record->IsLastUpgrade());
    } else {
      // Turns the kind into a region index counted from 0: CapsuleRegion2 is kind 7 and gives
      // region 1.
      const int region = kind - 6;
      const int planetIndex = PlayerData::DataPlanets->GetIndexOfCurrentPlanet();
      PlanetCapsulesDataWrapper& capsules = *planet->PlanetCapsuleData;
      // The first and the second purchase both buy level 0's bubbles.
      if (before == 0) capsules.RechargeBubbles(planetIndex, region);
      // From level 0, the first purchase only recharges, the second recharges and raises the
      // maximum, and later ones only raise it.
      if (record->TimesBought() >= 2) capsules.AddBubbleToMax(region);
      if (planet->GetIdCurrentRegion() == region)
        if (GameController* board = GameController::Instance()) board->RefreshBubbleIndicator(planetIndex, region);
    }
    PlayerData::DataProgress->UnlockAchievements();
  }
  // Reached after a failed payment too, but not after the early returns above.
  if (IMainScreen* gui = IMainScreen::Instance()) gui->RefreshUsersPathButtons();
}
