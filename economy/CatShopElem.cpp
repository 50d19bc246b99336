/*
 * Fills and runs one store row. Init reads the creature's purchase counts from the planet's
 * progress, derives both prices and then sets the buttons, so it also serves as the refresh after
 * a purchase. Buttons share two slots, and LayOutButtons must follow whatever switches one on or
 * off. A row that may show videos asks the ad plugin again every second, while the attention mark
 * follows a flag saved with the planet.
 */
#include "economy/CatShopElem.h"

#include <string>

#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/TutorialState.h"
#include "core/data/TypeTutorialScenario.h"
#include "economy/Balance.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/Localizator.h"
#include "services/QorvexaLocator.h"

namespace {

// "{0}" in a translation takes the value.
std::string Fill(const std::string& format, const std::string& value) {
  // Only the first placeholder is replaced; a text without one gets the value after a space, so
  // "purchased" with 3 gives "purchased 3".
  std::string text = format;
  if (const auto at = text.find("{0}"); at != std::string::npos) return text.replace(at, 3, value);
  return text + " " + value;
}

void ShrinkAway(const engine::Handle<engine::GameObject>& mark, float delay) {
  if (!mark) return;
  // Stops tweens still running on the mark, so that an earlier shrink does not work against the
  // new showing.
  engine::TweenManager::instance().kill_target(mark->transform().instance_id());
  engine::tweens::delayed_call(delay, [mark] {
    if (mark) engine::tweens::scale(mark->transform(), 0.f, 0.8f);
  }).alive_while([mark] { return bool(mark); });
}

void Place(const engine::Handle<engine::GameObject>& button, float y) {
  if (!button) return;
  if (auto* rect = button->get_component<engine::RectTransform>())
    rect->set_anchored_position({rect->anchored_position().x, y});
}

}  // namespace

// Set rowsCount before calling this, as the choice of buttons reads it. Coin and diamond purchases
// are counted apart, and each count raises only the price it is passed to. Without a current
// planet just the id and the video flag are stored.
void CatShopElem::Init(int id, bool ads) {
  idCat = id;
  willShowAds = ads;
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  PlanetProgressDataWrapper& progress = *planet->PlanetProgressData;
  countBoughForCoins = progress.GetCountOfBoughtCreature(idCat, TypeMoney::Coin);
  const int countBoughtForDiamonds = progress.GetCountOfBoughtCreature(idCat, TypeMoney::Diamond);
  const int idPlanet = planet->GetIdPlanet();
  const TypeRace race = progress.ActualRace();
  if (catImage) catImage->sprite = CreaturesDB::GetSpriteOfCreature(idCat, race);
  if (catNameText)
    if (auto creature = CreaturesDB::FindCreatureInfo(idCat))
      catNameText->set_text(Localizator::Translate(CreaturesDB::GetTranslationKeyOfNameCreature(*creature, race)));
  if (catInfoText)
    catInfoText->set_text(Fill(Localizator::Translate("produce"),
                               GameHelper::FormatPrice(Balance::GetCreatureIncome(idPlanet, idCat), true)) +
                          "\n" + Fill(Localizator::Translate("purchased"), std::to_string(countBoughForCoins)));
  diamondPrice = Balance::GetCreatureCrystalPrice(idPlanet, idCat, countBoughtForDiamonds);
  if (diamondPriceText) diamondPriceText->set_text(std::to_string(diamondPrice));
  coinPrice = Balance::GetCreaturePrice(idPlanet, idCat, countBoughForCoins);
  if (coinPriceText) coinPriceText->set_text(GameHelper::FormatPrice(coinPrice, true));
  // Needs the coinPrice set above.
  RefreshAccess();
  ExecuteExperimentalLogics();
  showed = progress.IsShowedInStore(idCat);
  if (attentionIco) attentionIco->set_active(!showed);
}

// Dims and blocks the coin group when the player can't pay coinPrice; missing player resources
// count as too little money.
void CatShopElem::RefreshAccess() {
  if (!moneyCanvasGroup) return;
  const bool enough =
      PlayerData::DataResources && PlayerData::DataResources->IsEnoughtMoneyForRemove(coinPrice, TypeMoney::Coin);
  moneyCanvasGroup->interactable = enough;
  moneyCanvasGroup->blocks_raycasts = enough;
  moneyCanvasGroup->set_alpha(enough ? 1.f : 0.5f);
}

// Ids count from zero: with five rows id 4 sells for diamonds and id 3 for coins, while with two
// rows id 1 fails the first test and stays a coin row.
void CatShopElem::ExecuteExperimentalLogics() {
  // Only the last row of three or more sells for diamonds alone.
  const bool premium = idCat >= 2 && idCat + 1 >= rowsCount;
  if (buyForCoinButton) buyForCoinButton->set_active(!premium);
  if (buyForDiamondButton) buyForDiamondButton->set_active(premium);
  LayOutButtons();
}

// Call it after Init, which sets the diamond button back to the row's own rule.
void CatShopElem::SetAsOptimal() {
  if (buyForDiamondButton) buyForDiamondButton->set_active(true);
  LayOutButtons();
}

// A lone button sits in the middle at 0; with two, coins go up to 48 and the other down to -58.
// Diamonds and video use the same lower slot.
void CatShopElem::LayOutButtons() {
  const bool coin = buyForCoinButton && buyForCoinButton->active_self();
  const bool second = (buyForDiamondButton && buyForDiamondButton->active_self()) || IsVideoOffered();
  Place(buyForCoinButton, second ? 48 : 0);
  Place(buyForDiamondButton, coin ? -58 : 0);
  Place(adsButton, coin ? -58 : 0);
}

void CatShopElem::RefreshAfterBought() {
  Init(idCat, willShowAds);
  if (IMainScreen* gui = IMainScreen::Instance()) gui->RefreshUsersPathButtons();
}

// Works once per creature: the flag is saved in the planet's progress, so later calls return at
// once and Init hides the mark.
void CatShopElem::SetVisible(bool visible) {
  if (!visible || showed) return;
  showed = true;
  if (attentionIco) attentionIco->set_active(true);
  if (PlanetItemWrapper* planet = CurrentPlanet()) planet->PlanetProgressData->SetCreatureAsShowedInStore(idCat);
  ShrinkAway(attentionIco, 1.f);
}

void CatShopElem::Notify() {
  if (!showed || !attentionIco) return;
  attentionIco->set_active(true);
  // The last shrink left the mark at scale zero, so activating it alone would show nothing.
  attentionIco->transform().set_local_scale({1, 1, 1});
  ShrinkAway(attentionIco, 2.f);
}

void CatShopElem::start() {
  if (adsButton) adsButton->set_active(false);
  if (willShowAds) CheckVideo();
}

void CatShopElem::update() {
  if (!willShowAds) return;
  // Unscaled time keeps the check going while the game's time is slowed or stopped.
  videoCheckIn -= engine::Time::unscaled_delta_time();
  if (videoCheckIn <= 0) CheckVideo();
}

void CatShopElem::CheckVideo() {
  videoCheckIn = 1;
  if (adsButton) adsButton->set_active(false);
  IQorvexa* ads = QorvexaLocator::getPlugin();
  // The count is static, so all rows draw on the same limit of videos.
  const bool offer = ads && ads->IsRewardedVideoLoaded() && countShowedAdsForCat < MaxVideosPerRun &&
                     PlayerData::DataProgress &&
                     PlayerData::DataProgress->IsTypeTutorialScenarioPassed(TypeTutorialScenario::TapTeaching) &&
                     !TutorialState::IsTutorialActive();
  if (offer) {
    if (adsButton) adsButton->set_active(true);
    if (buyForDiamondButton) buyForDiamondButton->set_active(false);
  }
  LayOutButtons();
}
