/*
 * Shows how long a region's bubbles still recharge and closes when the time is up. SetData stores
 * the planet, the region and the recharge time; update then redraws the countdown each frame. With
 * the experiment on, update rereads the recharge time from the planet, so the grant in SkipTime
 * only has to change the planet's data and does not touch the popup.
 */
#include "economy/GoldBubbleInfoPopup.h"

#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "kit/GameHelper.h"
#include "kit/popups/PopupTemplates.h"
#include "services/QorvexaLocator.h"
#include "services/ads/RewardedPlacement.h"

namespace {
// Null when the planets, the planet or its capsule data are missing, so callers test the result.
PlanetCapsulesDataWrapper* Bubbles(int idPlanet) {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  return planet ? planet->PlanetCapsuleData.get() : nullptr;
}
}  // namespace

void GoldBubbleInfoPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<GoldBubbleInfoPopup>(
      TemplatePath, {820, 820}, [](GoldBubbleInfoPopup& popup, engine::RectTransform& window) {
        engine::Handle<GoldBubbleInfoPopup> self(&popup);
        PopupTemplates::AddText(window, "bubbleInfoTitle", {0, 300}, {760, 120}, 48);
        auto* picture = engine::RectTransform::create("Bubble", window.transform());
        picture->set_size({200, 200});
        picture->set_anchored_position({0, 120});
        auto* image = picture->game_object()->add_component<engine::ui::Image>();
        image->preserve_aspect = true;
        image->raycast_target = false;
        popup.bubbleSprite = engine::Handle<engine::ui::Image>(image);
        auto* timer = PopupTemplates::AddText(window, "", {0, -40}, {760, 90}, 56);
        popup.timerText = engine::Handle<engine::Text>(timer);
        auto* skip = PopupTemplates::AddButton(window, "bubbleSkip", {0, -180}, [self] {
          if (self) self->SkipTime();
        });
        skip->game_object()->set_name("Skip");
        skip->game_object()->set_active(false);
        popup.skipTimeButton = skip->game_object()->handle();
        PopupTemplates::AddButton(window, "ok", {0, -320},
                                  [self] {
                                    if (self) self->PressYes();
                                  })
            ->game_object()
            ->set_name("Ok");
      });
}

void GoldBubbleInfoPopup::SetData(int region, bool canSkipTime) {
  PlanetItemWrapper* planet = CurrentPlanet();
  idPlanet = planet ? planet->GetIdPlanet() : -1;
  idRegion = region;
  PlanetCapsulesDataWrapper* bubbles = Bubbles(idPlanet);
  // Without bubbles this is 0, so the time left comes out as 0 minus now, which update takes as
  // over.
  chargeTime = bubbles ? bubbles->GetRechargeTimestamp(region) : 0;
  isExperiment = canSkipTime;
  if (bubbleSprite && region >= 1 && region <= 3) {
    const auto index = static_cast<std::size_t>(region - 1);
    // Region 3 reads entry 2; an unset entry falls back to the planet's art.
    if (index < bubbleSprites.size() && bubbleSprites[index])
      bubbleSprite->sprite = bubbleSprites[index];
    else if (auto art = PlanetArt::BubbleSprite(idPlanet, region))
      bubbleSprite->sprite = art;
  }
  if (skipTimeButton) skipTimeButton->set_active(canSkipTime);
}

void GoldBubbleInfoPopup::update() {
  const double now = TimeController::Instance().GetCurrentTime();
  double left = 0;
  if (isExperiment) {
    // Read again each frame: a skip shows at once.
    PlanetCapsulesDataWrapper* bubbles = Bubbles(idPlanet);
    // A skip of 1800 seconds turns 3000 left into 1200 at the next frame; the stored time serves
    // only when the lookup finds no bubbles.
    left = (bubbles ? bubbles->GetRechargeTimestamp(idRegion) : chargeTime) - now;
    IQorvexa* ads = QorvexaLocator::getPlugin();
    // Overrides what SetData chose: the button follows the loaded video from frame to frame.
    if (skipTimeButton) skipTimeButton->set_active(ads && ads->IsRewardedVideoLoaded());
  } else {
    // Subtracted as doubles first: a large timestamp cut to float would lose whole seconds.
    left = static_cast<float>(chargeTime - now);
  }
  if (timerText) timerText->set_text(GameHelper::GetTimeStringLikeTimer(left, true, true));
  // Tried again each frame until the popup may be closed, so the time can stand at or below zero
  // for a while.
  if (left <= 0 && IsAvailableForBackPressing()) Close();
}

void GoldBubbleInfoPopup::SkipTime() {
  if (PlayerData::IsRewardShowing) return;
  // Copied, because update may close the popup before the grant comes; the grant then works
  // without it.
  const int planet = idPlanet;
  const int region = idRegion;
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  placement.needsLoadedVideo = false;
  placement.hasQuota = false;
  placement.grant = [planet, region] {
    if (PlanetCapsulesDataWrapper* bubbles = Bubbles(planet)) bubbles->SkipRechargeTime(region, SkipSeconds);
  };
  placement.Press();
}
