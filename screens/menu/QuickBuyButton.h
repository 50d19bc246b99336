#pragma once

#include "core/data/TypeMoney.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/widgets/MainMenuButton.h"

// The quick-buy button of the bottom menu: one tap buys, for coins, the creature the balance names as the best
// buy on the current planet, shown with its picture and price. It glows while affordable until the player has
// bought three creatures for coins; after that it says when it becomes unaffordable.
class QuickBuyButton : public MainMenuButton {
  ENGINE_COMPONENT(QuickBuyButton, "GuiScripts.QuickBuyButton")

 public:
  // Coin purchases during which the button glows.
  static constexpr int GlowingPurchases = 3;

  engine::Handle<engine::ui::Image> creatureImage;
  engine::Handle<engine::Text> priceText;
  int creatureIndex = 0;

  // Subscribed to the money events; only coins count, and the amount does not.
  void CheckButtonState(double money, TypeMoney type);
  void RefreshPrice();
  void RefreshSprite();
  double GetCurrentPrice() const;
  // The button's tap.
  void BuyCreature();

  void start() override;
  void on_destroy() override;

 private:
  static int OptimalCreature();
};
