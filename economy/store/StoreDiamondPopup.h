#pragma once

#include <string>
#include <vector>

#include "core/data/TypeMoney.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/popups/BasePopup.h"

class StoreElem;

// The diamond store: one scrolling list of the boosters and no-ads, the diamond packs with the free diamond of a
// rewarded video and the diamond safe, and the coins. It opens scrolled to the section its opener asks for.
class StoreDiamondPopup : public BasePopup {
  ENGINE_COMPONENT(StoreDiamondPopup, "GuiScripts.Popups.StoreDiamondPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/StoreDiamondPopup";
  static constexpr float DiamondsPosition = 0.45627874f;
  static constexpr float CoinsPositionWithEventSection = 0.247f;

  static void RegisterTemplate();

  std::string fineBuySound = "purchase";
  std::string badBuySound = "purchase_fail";
  engine::Handle<engine::ScrollRect> scroller;
  engine::Handle<engine::RectTransform> contentTransform;
  // The sections' nodes; the boosters, sales and coins sections fill theirs.
  engine::Handle<engine::RectTransform> boostersInappContainer;
  engine::Handle<engine::RectTransform> diamondsContainer;
  engine::Handle<engine::RectTransform> coinsShopContainer;
  engine::Handle<engine::Text> diamondsInSafe;
  float pos = 0;
  bool alligned = false;

  void OpenToDiamonds();
  void OpenToBoosters();
  void OpenToCoins();
  // The purchase-complete handler of the open store: the free diamond of a rewarded video.
  void BuyComplite(int count, TypeMoney typeMoney, const std::string& id);
  void RefreshDiamondsInSafe();

  void Show() override;
  void Close() override;
  void update() override;

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void Step();
  std::vector<engine::Handle<StoreElem>> Tiles() const;

  engine::EventToken completeToken = 0;
};
