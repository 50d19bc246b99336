/*
 * Shows the time left of one booster kind. The object stays inactive until SetTimer gives it a
 * booster, late_update then refreshes the text, and the controller's finish event hides it again.
 */
#include "economy/BoosterIndicator.h"

#include <utility>

#include "core/time/TimeController.h"
#include "economy/BoostersController.h"
#include "engine/core/GameObject.h"
#include "kit/GameHelper.h"

std::string BoosterIndicator::TimeText(double secondsLeft) {
  // Exactly 3600 seconds still counts as the last hour.
  if (secondsLeft <= 3600) return GameHelper::GetTimeStringMinutesSeconds(secondsLeft, true);
  return GameHelper::GetTimeStringLikeTimer(secondsLeft, false, true);
}

void BoosterIndicator::awake() {
  // Hides before registering, because the controller may call SetTimer at once for a running
  // booster and that has to leave the object visible.
  game_object()->set_active(false);
  if (BoostersController* boosters = BoostersController::Instance()) boosters->AddBoosterIndicator(boosterType, *this);
}

void BoosterIndicator::SetTimer(std::shared_ptr<BoosterTimer> timer) {
  if (boosterTimer || !timer) return;
  boosterTimer = std::move(timer);
  // Zero makes the next late_update write the text without waiting.
  counter = 0;
  game_object()->set_active(true);
  BoostersController::OnBoosterFinished.remove_all_of(this);
  BoostersController::OnBoosterFinished.add(this, [this](TypeBooster type) { Hide(type); });
  if (highlightImage) highlightImage->set_alpha(0);
}

void BoosterIndicator::late_update() {
  if (!boosterTimer) return;
  // Tests the value from before the decrement, so after a refresh sets 60, sixty frames pass
  // without one.
  const float remembered = counter;
  counter -= 1;
  if (remembered > 0) return;
  if (timerText) timerText->set_text(TimeText(TimeController::Instance().GetTimeLeft(*boosterTimer)));
  counter = RefreshFrames;
}

void BoosterIndicator::Hide(TypeBooster type) {
  if (type != boosterType) return;
  boosterTimer.reset();
  game_object()->set_active(false);
  BoostersController::OnBoosterFinished.remove_all_of(this);
}

void BoosterIndicator::on_destroy() { BoostersController::OnBoosterFinished.remove_all_of(this); }
