/*
 * Subscribes each model object to clock synchronisation on construction, so every copy stamps its
 * own start time.
 */
#include "core/experiments/models/DiscordInviteModel.h"

#include "core/time/SynchronizedTime.h"
#include "core/time/TimeController.h"

DiscordInviteModel::DiscordInviteModel() { Subscribe(); }

// Copying a ModelSubscription leaves it empty, so the copy must subscribe itself; a generated copy
// constructor would leave it deaf.
DiscordInviteModel::DiscordInviteModel(const DiscordInviteModel& other)
    : IExperimentDataModel(other),
      GameStartTimestamp(other.GameStartTimestamp),
      ShowedDiscordPopup(other.ShowedDiscordPopup),
      ClickedYes(other.ClickedYes) {
  Subscribe();
}

void DiscordInviteModel::Subscribe() {
  synchronizations.Add(SynchronizedTime::OnSynchronized, std::function<void()>([this] {
                         GameStartTimestamp = TimeController::Instance().GetCurrentTime();
                       }));
}
