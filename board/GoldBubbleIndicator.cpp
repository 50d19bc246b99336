/*
 * Shows whether a region's bubbles are ready or recharging and decides what a tap does. SetValues
 * redraws the indicator and sets the ready flag, which Recharge reads on the next tap, so a tap
 * acts on the last values shown. While the region recharges, the flags of the space and diamond
 * experiment choose between a free creature and the recharge event.
 */
#include "board/GoldBubbleIndicator.h"

#include <string>

#include "board/BoardEvents.h"
#include "board/BubbleIndicatorSprites.h"
#include "board/RegionBubbleServices.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/experiments/Experiment.h"
#include "core/experiments/ExperimentsState.h"
#include "core/experiments/SpaceAndDiamondBubbles.h"
#include "core/planets/RegionItems.h"
#include "core/time/TimeController.h"
#include "core/time/TimerText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GoldBubbleIndicator::SetValues(double chargeTime, float fullTime, int bubblesLeft, int fullBubbles) {
  // Everything is switched off first, so the result depends on this call alone and the badge and
  // the timer never show together.
  ready = false;
  if (timerGameObject) timerGameObject->set_active(false);
  if (badgeGameObject) badgeGameObject->set_active(false);
  if (shineImage) shineImage->set_active(false);
  PlanetItemWrapper* planet = CurrentPlanet();
  if (spriteController && planet) spriteController->SetRegion(planet->GetIdCurrentRegion());
  const double now = TimeController::Instance().GetCurrentTime();
  // At exactly chargeTime the region still counts as recharging, with 0 s left and a full picture.
  if (now > chargeTime) {
    if (badgeGameObject) badgeGameObject->set_active(true);
    if (countText) countText->set_text(std::to_string(bubblesLeft));
    // Both counts are cast before dividing, because integer division would turn 2 of 5 into 0
    // instead of 0.4.
    if (filledCapsule)
      filledCapsule->set_fill_amount(
          fullBubbles != 0 ? static_cast<float>(bubblesLeft) / static_cast<float>(fullBubbles) : 0.f);
    if (shineImage) shineImage->set_active(true);
    ready = true;
    return;
  }
  if (timerGameObject) timerGameObject->set_active(true);
  const float left = static_cast<float>(chargeTime - now);
  // The picture fills as the wait shrinks: 30 s left of 120 s gives 0.75. A zero fullTime shows it
  // full instead of dividing by zero.
  if (filledCapsule) filledCapsule->set_fill_amount(fullTime != 0 ? 1 - left / fullTime : 1.f);
  if (timerText) timerText->set_text(TimerText::LikeTimer(left, true, true));
}

void GoldBubbleIndicator::Recharge() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  currentPlanet = planet->GetIdPlanet();
  currentRegion = planet->GetIdCurrentRegion();
  const bool experiment = ExperimentsState::IsExperimentActive(Experiment::SpaceAndDiamond);
  if (ready && planet->PlanetCapsuleData->IsBubblingActive(currentRegion)) {
    // A full region only reports the lack of room; the click event is not raised, so no bubble is
    // released.
    if (RegionItems::IsFull(planet->GetData(), currentRegion)) {
      BoardEvents::NoRoomForCreatureEvent.invoke(currentRegion * 6);
      return;
    }
    OnClickedActive.invoke(currentRegion);
    // Arms one free offer: the next tap during a recharge can use it if a rewarded video is
    // loaded.
    if (experiment) SpaceAndDiamondBubbles::SetCanGetCreatureFromBubble(true, currentPlanet, currentRegion);
    return;
  }
  if (experiment && RegionBubbleServices::IsRewardedVideoLoaded()) {
    if (SpaceAndDiamondBubbles::CanGetCreatureFromBubble(currentPlanet, currentRegion)) {
      // Cleared before the offer is raised, so further taps in the same recharge take the path
      // below.
      SpaceAndDiamondBubbles::SetCanGetCreatureFromBubble(false, currentPlanet, currentRegion);
      // The handlers as they stand now release the creature, as a tap on a ready indicator would.
      engine::Event<int> handlers = OnClickedActive;
      BoardEvents::FreeCreatureOfferedEvent.invoke(currentRegion,
                                                   [handlers](int region) mutable { handlers.invoke(region); });
      // The skip flag flips with each free offer, so whether the recharge event allows skipping
      // alternates from one offer to the next.
      SpaceAndDiamondBubbles::SetCanSkipBubbleTimer(
          !SpaceAndDiamondBubbles::CanSkipBubbleTimer(currentPlanet, currentRegion), currentPlanet, currentRegion);
      return;
    }
    BoardEvents::RegionBubbleRechargingEvent.invoke(
        currentRegion, SpaceAndDiamondBubbles::CanSkipBubbleTimer(currentPlanet, currentRegion));
    return;
  }
  BoardEvents::RegionBubbleRechargingEvent.invoke(currentRegion, false);
}
