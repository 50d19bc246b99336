#pragma once

#include "core/data/TypeAdWarning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "kit/popups/PlainPopup.h"
#include "services/ads/WaitAdsButton.h"

// Offers the tap boost for a rewarded video: 90 s of four-fold taps, then a pause before the next offer.
class X2ClickPopup : public PlainPopup {
  ENGINE_COMPONENT(X2ClickPopup, "GameEventSystem.GameEvents.X2ClickPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/X2ClickPopup";
  static constexpr double BoostSeconds = 90;
  // The pause after the boost before it is offered again: 60 to 120 s more.
  static constexpr float ExtraPauseMin = 60;
  static constexpr float ExtraPauseMax = 120;

  static void RegisterTemplate();

  engine::Handle<WaitAdsButton> waitAdsButton;
  engine::Handle<engine::GameObject> videoAdsButton;
  TypeAdWarning typeAdWarning = TypeAdWarning::EventX2AmberClick;

  // The video button.
  void WatchAds();

  void start() override;

 private:
  void CheckAds();
  void RewardVideoClosed();
  void Reward();
};
