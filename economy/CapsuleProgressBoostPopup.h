#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "kit/popups/BasePopup.h"

// Offers the capsule-progress boost: 30 s of capsules twice as fast, free once a day, else for 2 diamonds.
// Declining it (its close button, the back key) holds the offer back for a while.
class CapsuleProgressBoostPopup : public BasePopup {
  ENGINE_COMPONENT(CapsuleProgressBoostPopup, "GuiScripts.Popups.CapsuleProgressBoostPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/CapsuleProgressBoostPopup";
  static void RegisterTemplate();

  engine::Handle<engine::GameObject> freeButton;
  engine::Handle<engine::GameObject> buyButton;

  // Both buttons: the boost starts (free or paid) and the popup closes; without the diamonds it stays open.
  void BuyCapsuleProgressBoost();

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override;
  void Disposing() override {}
};
