#pragma once

#include "core/experiments/IExperimentDataModel.h"
#include "core/experiments/ModelSubscription.h"
#include "engine/json/Record.h"

// The community invite's state. No experiment name leads to it; from its making it stamps the game's start time
// at every clock synchronisation.
struct DiscordInviteModel : IExperimentDataModel {
  double GameStartTimestamp = 0;
  bool ShowedDiscordPopup = false;
  bool ClickedYes = false;

  DiscordInviteModel();
  DiscordInviteModel(const DiscordInviteModel& other);
  DiscordInviteModel& operator=(const DiscordInviteModel& other) = default;

  void Initialize() override {}

 private:
  void Subscribe();

  ModelSubscription synchronizations;
};
ENGINE_RECORD(DiscordInviteModel, GameStartTimestamp, ShowedDiscordPopup, ClickedYes)
