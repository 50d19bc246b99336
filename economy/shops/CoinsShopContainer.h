#pragma once

#include <string>
#include <vector>

#include "economy/shops/CoinsShopElement.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/ui/RectTransform.h"

class StoreDiamondPopup;

// The coins section of the diamond store: one element per offer of the coin-pack catalogue, whose amounts are
// refreshed every second; a tap turns the offer's diamonds into coins.
class CoinsShopContainer : public engine::Component {
  ENGINE_COMPONENT(CoinsShopContainer, "GuiScripts.Store.CoinsShopContainer")

 public:
  static constexpr float HighlightSeconds = 1;

  engine::Handle<engine::RectTransform> containerTransform;
  std::string purchaseSound = "purchase";

  void Init(StoreDiamondPopup* storeDiamondPopup);
  const std::vector<engine::Handle<CoinsShopElement>>& GetElements() const { return shopElements; }
  void TryBuyGoods(CoinsShopElement* element);

  void start() override;

 private:
  engine::Routine RefreshEverySecond();

  std::vector<engine::Handle<CoinsShopElement>> shopElements;
  engine::Handle<StoreDiamondPopup> storeDiamondPopup;
};
