#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// Boosts the running mission for 3 diamonds (a simple mission) or 5 (a rare one); the missions popup opens it,
// counts the opening and sets the handler it raises after a purchase.
class MissionBoostPopup : public PlainPopup {
  ENGINE_COMPONENT(MissionBoostPopup, "Experiments.NewCurrencySinks.MissionBoostPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/MissionBoostPopup";
  static void RegisterTemplate();

  engine::Handle<engine::Text> priceText;
  std::function<void()> MissionBoostBuyHandler;

  // Bought: the handler runs and the popup closes; without the diamonds it stays under the no-diamonds popup.
  void BuyMissionBoost();

 protected:
  void Initializing() override;
};
