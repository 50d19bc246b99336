#pragma once

#include <optional>

#include "economy/BuyingCoinsDataBase.h"
#include "economy/MoneyVisual.h"
#include "economy/shops/ShopElement.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// One offer of the coins shop: minutes of the current income for a price in diamonds. The amount follows the
// income; a tap is taken once until the bought highlight has faded.
class CoinsShopElement : public ShopElement {
  ENGINE_COMPONENT(CoinsShopElement, "GuiScripts.Store.CoinsShopElement")

 public:
  static constexpr const char* TemplatePath = "Store/CoinsShopElement";
  static constexpr engine::Vector2 Size{300, 420};
  static void RegisterTemplate();

  engine::Event<CoinsShopElement*> OnClicked;

  engine::Handle<engine::RectTransform> iconParantRect;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> priceDiamondText;
  engine::Handle<MoneyVisual> goodsValueInfo;
  engine::Handle<engine::ui::Image> buyButtonBackImage;
  std::optional<engine::Sprite> lockedButtonSprite;
  std::optional<engine::Sprite> unlockedButtonSprite;

  void SetData(const BuyingCoinsDBItem& offer);
  const BuyingCoinsDBItem& GetData() const { return data; }
  // That income for that many minutes (their seconds in single precision), whole, halves to even.
  static double GoodsValue(double incomePerSecond, float minutes);
  // The current coin currency's income for the offer's minutes.
  double GetActualGoodsValue() const;
  double GetGoodsValue() const { return goodsValue; }
  void SetEnabled(bool enabled);
  bool IsDisabled() const { return disabled; }
  // A failed conversion takes taps again at once.
  void Release() { disabled = false; }

  void AnimateFinished() override;
  void Refresh() override;
  // The buy button.
  void Select() override;

 private:
  engine::Handle<engine::Button> buyButtonComponent;
  bool disabled = false;
  BuyingCoinsDBItem data;
  double goodsValue = 0;
};
