/*
 * Declares the restart confirmation popup, whose registered template supplies the text handles
 * that Initializing fills.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// Asks before the world's evolution starts again: what a restart gives.
class EventResetPlanetPopup : public PlainPopup {
  ENGINE_COMPONENT(EventResetPlanetPopup, "GameEventSystem.GameEvents.EventResetPlanetPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/EventResetPlanetPopup";
  static constexpr const char* MoneyReward = "+1000";
  static void RegisterTemplate();

  // Set by the template's builder; Initializing skips a handle that is empty.
  engine::Handle<engine::Text> moneyRewardText;
  engine::Handle<engine::Text> precentRewardText;

 protected:
  void Initializing() override;
};
