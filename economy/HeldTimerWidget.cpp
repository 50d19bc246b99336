#include "economy/HeldTimerWidget.h"

#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "ui/GameHelper.h"

void HeldTimerWidget::start() {
  game_object()->set_active(false);
  TimeController::Instance().OnUpdateEvent.add(this, [this] { Refresh(); });
  Refresh();
}

void HeldTimerWidget::on_destroy() { TimeController::Instance().OnUpdateEvent.remove_all_of(this); }

void HeldTimerWidget::Refresh() {
  if (!IsOn()) {
    game_object()->set_active(false);
    return;
  }
  game_object()->set_active(true);
  if (timeText) timeText->set_text(GameHelper::GetTimeStringLikeTimer(TimeLeft(), false, true));
}
