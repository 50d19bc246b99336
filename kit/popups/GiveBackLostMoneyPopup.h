#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// Shows what a cloud restore gives back: the coins and diamonds the restored save had spent on improvements. A
// negative amount hides its counter; the back key does not close it, its OK does.
class GiveBackLostMoneyPopup : public BasePopup {
  ENGINE_COMPONENT(GiveBackLostMoneyPopup, "GuiScripts.Popups.GiveBackLostMoneyPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/GiveBackLostMoneyPopup";
  static void RegisterTemplate();

  // The two counters (their rows) and their amounts.
  engine::Handle<engine::GameObject> moneyInfo;
  engine::Handle<engine::Text> moneyText;
  engine::Handle<engine::GameObject> diamondInfo;
  engine::Handle<engine::Text> diamondText;

  void Init(double money, double diamonds);

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
  void OnOpenWindowComplete() override;
};
