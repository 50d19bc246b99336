#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

class StoreElem;

// The sales section of the diamond store: the no-ads offer while its in-store sale runs, and the strange chest.
// A tile seen for the first time gets an attention marker once; the section hides when it has no tile to show.
class SaleInappsContainer : public engine::Component {
  ENGINE_COMPONENT(SaleInappsContainer, "GuiScripts.Store.SaleInappsContainer")

 public:
  engine::Handle<StoreElem> offerStoreElement;
  engine::Handle<engine::Text> offerStoreElementTimerText;
  engine::Handle<engine::GameObject> offerAttention;
  engine::Handle<StoreElem> strangeChestStoreElement;
  engine::Handle<engine::GameObject> strangeChestAttention;

  // Planet 0 has more than three opened regions and this is not the first session.
  static bool IsStrangeChestOffered();
  // No no-ads owned and the in-store sale timer runs.
  static bool IsOfferSaleRunning();

  void Init();
  // Also once a frame from the store: the sale's time left, or the offer tile hidden once the sale is over.
  bool RefreshOfferStoreElement();
  bool RefreshStrangeChestStoreElement();
  // On every change of the number of open popups; markers and flags stay.
  void Relayout();
  const std::vector<engine::Handle<StoreElem>>& GetActiveStoreElements() const { return activeStoreElements; }

 private:
  std::vector<engine::Handle<StoreElem>> activeStoreElements;
  bool subscribed = false;
};
