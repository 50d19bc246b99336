#pragma once

#include <string>

#include "core/store/StoreGoodsKey.h"
#include "core/store/StoreItems.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FreeStoreElementAdditionalData;

// The tile of one catalogue row: icon, amount, localized title, description and price, and a buy button in its
// usable or unusable look. A paid row buys through the store; a video-paid (Free) row shows a rewarded video and
// completes its row. One purchase runs at a time over every tile.
class StoreElem : public engine::Component {
  ENGINE_COMPONENT(StoreElem, "GuiScripts.Store.StoreElem")

 public:
  static inline bool IsPurchaseProcess = false;

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> price;
  engine::Handle<engine::ui::Image> ico;
  engine::Handle<engine::GameObject> buttonBuyAvailable;
  engine::Handle<engine::GameObject> buttonBuyUnavailable;
  engine::Handle<engine::Text> moneyVisual;
  StoreGoodsKey nameKeyOfGoods;
  std::string failBuySound = "error";

  // A purchase of this tile completed (after the grants); the owner popup listens.
  engine::Event<> BoughtEvent;

  // An empty key is ignored.
  void SetStoreGoodsKey(const StoreGoodsKey& key);
  // The row's store id, or empty before Init.
  std::string GetKey() const { return item ? item->KeyAndroid : std::string(); }
  const StoreItem* GetItem() const { return item; }
  bool IsUsable() const;

  void Init();
  void RefreshPrice();
  void RefreshText();
  void Refresh();
  void RefreshImage();
  // The buy button's action.
  void TryBuy();

  void start() override;
  void on_destroy() override;

  static void Reset() { IsPurchaseProcess = false; }

 private:
  void SetUsable(bool usable);
  void Buy();
  void BuyFree();
  void FailBuy();
  void ReInit();
  void CompleteHandler();
  static void EndHandler();
  engine::Routine CheckVideo();
  // A paid row follows the store: a product that goes off sale, or comes back, changes the row's look.
  engine::Routine CheckSale();

  const StoreItem* item = nullptr;
  engine::Handle<FreeStoreElementAdditionalData> additionalData;
  engine::EventToken reInitToken = 0;
  engine::EventToken completeToken = 0;
  bool videoCheckRunning = false;
  bool saleCheckRunning = false;

  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("StoreElem", &StoreElem::Reset);
};
