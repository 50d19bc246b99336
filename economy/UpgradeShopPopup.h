#pragma once

#include <vector>

#include "core/data/TypeAdWarning.h"
#include "economy/UpgradeShopElement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// The upgrades shop: the current planet's improvement levels for coins or diamonds, one row per kind, and a video
// for twenty minutes of double income.
class UpgradeShopPopup : public BasePopup {
  ENGINE_COMPONENT(UpgradeShopPopup, "GuiScripts.Popups.UpgradeShopPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/UpgradeShopPopup";
  static void RegisterTemplate();
  // Opens it through the popup system (null without one).
  static UpgradeShopPopup* Open();

  // Rows that showed an affordable-levels badge when the shop last opened; the menu's button compares with it.
  static inline int HasSeenNotifications = 0;

  engine::Handle<engine::GameObject> doubleCoinsBuyButton;
  engine::Handle<engine::Text> doubleCoinsText;
  engine::Handle<engine::ScrollRect> scrollRect;
  std::vector<engine::Handle<UpgradeShopElement>> improvements;
  TypeAdWarning typeAdWarning = TypeAdWarning::x2BenefitUpgrade;

  void RefreshAllElements();
  // Rows inside the view are seen.
  void HandleScroll();
  // The double-income video button.
  void BuyDoubleCoins();
  // Shows or hides the video button; without it the list reaches up to the title, leaving no gap.
  void ShowDoubleCoinsOffer(bool shown);
  // Close the shop for the no-money popup, which opens the shop again.
  void CallNoCoinsPopup();
  void CallNoDiamondsPopup();

  void Show() override;
  void Close() override;
  void OnOpenWindowComplete() override;
  void OnCloseWindowComplete() override;
  void fixed_update() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void AdRewardShowedHandler();
  void BuyFailedHandler(const ImprovementLevelInfo& level);

  bool listening = false;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("UpgradeShopPopup", [] { HasSeenNotifications = 0; });
};
