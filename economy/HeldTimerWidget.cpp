/*
 * Shows its own object while the subclass's IsOn holds and hides it otherwise, asking for TimeLeft
 * only when it is on.
 */
#include "economy/HeldTimerWidget.h"

#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "kit/GameHelper.h"

void HeldTimerWidget::start() {
  game_object()->set_active(false);
  subscribe(TimeController::Instance().OnUpdateEvent, [this] { Refresh(); });
  Refresh();
}

void HeldTimerWidget::Refresh() {
  if (!IsOn()) {
    game_object()->set_active(false);
    return;
  }
  game_object()->set_active(true);
  if (timeText) timeText->set_text(GameHelper::GetTimeStringLikeTimer(TimeLeft(), false, true));
}
