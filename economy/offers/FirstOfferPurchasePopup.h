#pragma once

#include <string>

#include "economy/offers/AbstractOfferPurchasePopup.h"

// The first timed offer's popup: no ads with diamonds, its countdown and the former price struck through.
class FirstOfferPurchasePopup : public AbstractOfferPurchasePopup {
  ENGINE_COMPONENT(FirstOfferPurchasePopup, "GuiScripts.Popups.FirstOfferPurchasePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/FirstOfferPurchasePopup";
  static void RegisterTemplate();

  engine::Handle<StoreElem> storeElem;
  engine::Handle<engine::Text> oldPriceText;

  // The price the offer is 30 % below: the number of the price text divided by 0.7, with two decimals, in the
  // price's own place; empty for an empty price or one without a number.
  static std::string FormerPrice(const std::string& price);

  std::shared_ptr<TimerObject> GetTimer() override;
  void StopTimer() override;
  engine::Vector3 GetPositionPurchaseButton() override;
  void SetPurchaseButtonAsActive() override;
  std::string GetTimerString(const TimeLeft& time) override;

  void start() override;
};
