/*
 * Shows the money box, lets a rewarded video double it and pays it out. QueueOffer wraps the
 * opening conditions and passes them to Queue, which hands the popup to the lonely popups manager
 * along with the step that fills it. The box in PlayerData is the shared state: the video marks it
 * as doubled, the texts and the payment read their amount from it, and the closing handler empties
 * it. Code that changes the box therefore has to run before the code that shows or pays it.
 */
#include "economy/StartCollectPopup.h"

#include <string>
#include <utility>

#include "board/AutoCollectMoneyController.h"
#include "board/CoinFromBundle.h"
#include "board/GameController.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/settings/CurrencyChangeController.h"
#include "core/time/TimeController.h"
#include "economy/MoneyVisual.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"
#include "kit/ITopPanel.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/ILonelyPopupsManager.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "economy/RewardObjectsAnimation.h"
#include "services/QorvexaLocator.h"
#include "services/ads/RewardedPlacement.h"
#include "services/ads/WaitAdsButton.h"

namespace {

// Looked up afresh at each use rather than stored, and null while the player's resources aren't
// there.
MoneyBoxDataWrapper* CurrentBox() {
  return PlayerData::DataResources ? PlayerData::DataResources->MoneyBox() : nullptr;
}

IQorvexa* Ads() { return QorvexaLocator::getPlugin(); }

}  // namespace

void StartCollectPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<StartCollectPopup>(
      TemplatePath, {860, 980}, [](StartCollectPopup& popup, engine::RectTransform& window) {
        // The button callbacks hold the popup by handle, so a press that arrives after it is gone
        // does nothing.
        engine::Handle<StartCollectPopup> self(&popup);
        PopupTemplates::AddText(window, "moneyBoxTitle", {0, 380}, {800, 120}, 52);

        auto* coins = PlainWidgets::Place(window, "Coins", {0, 190}, {760, 160});
        auto* icon = PlainWidgets::Place(*coins, "Icon", {-250, 0}, {140, 140});
        auto* image = icon->game_object()->add_component<engine::ui::Image>();
        image->sprite = MoneyVisual::CurrentCoinSprite();
        CoinFromBundle::AddTo(*image);
        image->preserve_aspect = true;
        image->raycast_target = false;
        popup.coinsImage = engine::Handle<engine::ui::Image>(image);
        popup.coinText = engine::Handle<engine::Text>(PlainWidgets::Label(
            *PlainWidgets::Place(*coins, "Amount", {70, 0}, {520, 160}), 64, PopupTemplates::InkColor));

        PopupTemplates::AddText(window, "moneyBoxWorked", {0, 50}, {760, 70}, 36);
        popup.timerText = engine::Handle<engine::Text>(PlainWidgets::Label(
            *PlainWidgets::Place(window, "Timer", {0, -20}, {760, 80}), 44, PopupTemplates::InkColor));

        // The returned rect is kept because SetData enlarges it and VideoWatched brings it back to
        // normal size.
        popup.adsButton = engine::Handle<engine::RectTransform>(AddX2Buttons(popup, window, {0, -170}, [self] {
          if (self) self->TakeX2Coins();
        }));

        auto* collect = PopupTemplates::AddButton(window, "moneyBoxCollect", {0, -360}, [self] {
          if (self) self->PressNo();
        });
        collect->game_object()->set_name("Collect");
        popup.collectButton = collect->game_object()->handle();
        // Take stands in the same place as Collect and does the same thing; only the caption
        // differs. Initializing and VideoWatched show one and hide the other, so any new state has
        // to switch both.
        auto* take = PopupTemplates::AddButton(window, "moneyBoxTake", {0, -360}, [self] {
          if (self) self->PressNo();
        });
        take->game_object()->set_name("Take");
        take->game_object()->set_active(false);
        popup.takeButton = take->game_object()->handle();
      });
}

void StartCollectPopup::QueueOffer(std::function<bool()> eventWorldOpen) {
  // The planet is noted at the time of the offer, with -1 when there is no planet data. The
  // condition below compares it with the planet at the time of asking, so a move to another planet
  // holds the popup back.
  const int planetIndex = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetIndexOfCurrentPlanet() : -1;
  Queue([planetIndex, eventWorldOpen = std::move(eventWorldOpen)] {
    // The plugin is fetched inside the condition because the wait can be long and the video may
    // load only later.
    IQorvexa* ads = Ads();
    return PlayerData::DataPlanets && PlayerData::DataPlanets->GetIndexOfCurrentPlanet() == planetIndex && ads &&
           ads->IsRewardedVideoLoaded() && !(eventWorldOpen && eventWorldOpen());
  });
}

void StartCollectPopup::Queue(std::function<bool()> canOpen) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups || !popups->GetLonelyPopupsManager()) return;
  RegisterTemplate();
  popups->GetLonelyPopupsManager()->OpenLonelyPopup<StartCollectPopup>(
      std::move(canOpen),
      [](StartCollectPopup* popup) {
        MoneyBoxDataWrapper* box = CurrentBox();
        if (!popup || !box || box->GetCoinsInMoneyBox() <= 0) return;
        GameController* game = GameController::Instance();
        // Whether the box is full is read once here and kept by the popup, as the achievement in
        // OnPressNo needs it later.
        popup->SetData(game && game->MoneyBox().IsMoneyBoxFull(),
                       AutoCollectMoneyController::GetMaxFullTime(CurrencyChangeController::Currency));
        // The box is emptied on closing and not on payment, since this handler still needs the
        // amount for the top panel. It must read the coins before ClearMoneyBox.
        popup->ClosedEvent.add([](BasePopup*) {
          MoneyBoxDataWrapper* paid = CurrentBox();
          if (!paid) return;
          if (const IMainScreen* gui = IMainScreen::Instance())
            if (ITopPanel* top = gui->GetTopPanel()) top->ShowMoneyBoxInfo(paid->GetCoinsInMoneyBox());
          paid->ClearMoneyBox();
        });
      },
      0);
}

void StartCollectPopup::Initializing() {
  CheckAds();
  if (const IMainScreen* gui = IMainScreen::Instance())
    if (ITopPanel* top = gui->GetTopPanel()) top->SetAsMain(true);
  MoneyBoxDataWrapper* box = CurrentBox();
  // The box itself remembers the doubling, so a popup opened on an already doubled box starts with
  // Take instead of Collect and without the video button.
  const bool used = box && box->IsX2Used();
  SetX2State(used);
  if (takeButton) takeButton->set_active(used);
  if (collectButton) collectButton->set_active(!used);
  // Made under the popup's own parent rather than inside the popup, so the coins can go on flying
  // after the popup has closed.
  if (RewardObjectsAnimation* flight = RewardObjectsAnimation::Create(transform()->parent())) {
    flight->Init(RewardObjectsAnimation::TypeReward::Coin);
    rewardAnimation = engine::Handle<RewardObjectsAnimation>(flight);
  }
}

void StartCollectPopup::start() {
  MoneyBoxDataWrapper* box = CurrentBox();
  WaitForVideo(box && box->IsX2Used());
}

void StartCollectPopup::SetX2State(bool used) {
  // Doubling goes one way: false changes nothing, and no path here brings the normal look back.
  if (!used) return;
  ShowX2Used();
  if (WaitAdsButton* wait = waitAdsButton.get()) wait->game_object()->set_active(false);
  PlanetItemWrapper* planet = CurrentPlanet();
  // The current picture stays when the planet has no such coin art.
  if (coinsImage && planet)
    if (auto coin = PlanetArt::CoinPicture(planet->GetIdPlanet(), "coin", 100)) coinsImage->sprite = coin;
}

void StartCollectPopup::RefreshCoins() {
  MoneyBoxDataWrapper* box = CurrentBox();
  // Called again after the video, so the shown amount follows the box.
  if (coinText && box) coinText->set_text(GameHelper::FormatPrice(box->GetCoinsInMoneyBox(), true));
}

void StartCollectPopup::SetData(bool isFull, double maxWorkingTime) {
  isFullMoneyBox = isFull;
  RefreshCoins();
  MoneyBoxDataWrapper* box = CurrentBox();
  // Time away can exceed what the box can hold, so it is capped: 10000 s worked with a maximum of
  // 7200 s shows 7200 s on both sides of the slash.
  const double worked = box ? std::min(box->GetTimeOfWorkingMoneyBox(), maxWorkingTime) : 0;
  if (timerText)
    timerText->set_text("<color=#8BFF96FF>" + GameHelper::GetTimeStringLikeTimer(worked, true, false) + "</color> / " +
                        GameHelper::GetTimeStringLikeTimer(maxWorkingTime, true, false));
  if (adsButton) adsButton->transform()->set_local_scale({X2FrameScale, X2FrameScale, X2FrameScale});
}

void StartCollectPopup::OnPressNo() {
  MoneyBoxDataWrapper* box = CurrentBox();
  // Pays whatever the box holds now, so a doubling has to be recorded in it before this runs.
  if (box && PlayerData::DataResources)
    PlayerData::DataResources->AddMoney(box->GetCoinsInMoneyBox(), TypeMoney::Coin, true);
  if (PlayerData::DataAchievement) {
    // A full box counts towards both achievements, a partly filled one only towards the first.
    PlayerData::DataAchievement->CollectFromPiggyBank();
    if (isFullMoneyBox) PlayerData::DataAchievement->CollectFromFullPiggyBank();
  }
  if (rewardAnimation) rewardAnimation->MoveObjects();
}

void StartCollectPopup::TakeX2Coins() {
  if (!Ads()) return;
  // The video can outlast the popup, so both callbacks check the handle first.
  engine::Handle<StartCollectPopup> self(this);
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  // Asked of the plugin, and no first-time warning here.
  placement.asksPluginShowing = true;
  placement.hasWarning = false;
  placement.savesToCloud = false;
  placement.grant = [self] {
    if (self) self->VideoWatched();
  };
  placement.closed = [self] {
    if (self) self->VideoClosed();
  };
  placement.Press();
}

void StartCollectPopup::VideoWatched() {
  MoneyBoxDataWrapper* box = CurrentBox();
  // Comes first because the coin text, the x2 look and VideoClosed all read the box afterwards.
  if (box) box->UseX2();
  RefreshCoins();
  SetX2State(true);
  VideoClosed();
  InviteToCommunity();
  if (takeButton) takeButton->set_active(true);
  if (collectButton) collectButton->set_active(false);
  if (adsButton) adsButton->transform()->set_local_scale({1, 1, 1});
}

void StartCollectPopup::VideoClosed() {
  MoneyBoxDataWrapper* box = CurrentBox();
  // Reached from the placement's closed callback and from VideoWatched, so it can run twice for
  // one video; it passes on the box's state and changes nothing in the box.
  VideoEnded(box && box->IsX2Used());
}

void StartCollectPopup::InviteToCommunity() {
  if (!communityInvite || !PlayerData::DataProgress || PlayerData::DataProgress->IsPlayerInvitedToDiscord()) return;
  const double firstSave = PlayerData::GetTimeOfFirstSave();
  // Both times are in seconds. With a first save at 1000, the invite is held back until the clock
  // reads 260200.
  if (TimeController::Instance().GetCurrentTime() - firstSave < CommunityInviteAfterSeconds) return;
  // The delayed call captures nothing of the popup, which may be closed by then, and checks the
  // screen, the invite and the progress data again because they can go away in the meantime.
  engine::tweens::delayed_call(
      CommunityInviteDelay,
      [] {
        if (!IMainScreen::Instance() || !communityInvite || !PlayerData::DataProgress) return;
        // The player is marked as invited only when the invite really opens, so a call that gives
        // up above leaves the invite for another time.
        PlayerData::DataProgress->SetIsPlayerInvitedToDiscord(true);
        communityInvite();
      },
      true);
}
