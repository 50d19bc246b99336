#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/TypeMoney.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

class StoreElem;
class BoostersInappContainer;
class SaleInappsContainer;
class CoinsShopContainer;

// The diamond store: one scrolling list of the boosters and no-ads, the sales, the diamond packs with the free
// diamond of a rewarded video and the diamond safe, the coins, and the amber of a running event world. It opens
// scrolled to the section its opener asks for.
class StoreDiamondPopup : public BasePopup {
  ENGINE_COMPONENT(StoreDiamondPopup, "GuiScripts.Popups.StoreDiamondPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/StoreDiamondPopup";
  static constexpr float DiamondsPosition = 0.45627874f;
  static constexpr float CoinsPositionWithEventSection = 0.247f;
  // The event worlds, by their TypeGameEvent value.
  static constexpr int EventWorldsCount = 4;
  static constexpr int WorldOfRaptors = 0;

  static void RegisterTemplate();

  std::string fineBuySound = "purchase";
  std::string badBuySound = "purchase_fail";
  engine::Handle<engine::ScrollRect> scroller;
  engine::Handle<engine::RectTransform> contentTransform;
  engine::Handle<BoostersInappContainer> boostersInappContainer;
  engine::Handle<SaleInappsContainer> saleInappsContainer;
  engine::Handle<engine::RectTransform> diamondsContainer;
  engine::Handle<CoinsShopContainer> coinsShopContainer;
  engine::Handle<engine::Text> diamondsInSafe;
  // Each event world's inserted amber section; none until inserted.
  std::array<engine::Handle<engine::RectTransform>, EventWorldsCount> eventInappsContainers;
  float pos = 0;
  bool alligned = false;

  void OpenToDiamonds();
  void OpenToBoosters();
  void OpenToCoins();
  // The world's amber section first in the list, the list at its top.
  void OpenToEventInapps(int gameEvent);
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
