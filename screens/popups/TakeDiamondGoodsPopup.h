#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// Presents goods the player bought or earned, with a turning glow behind them. Yes and No both count the amount
// down with the cash sound, then run the opener's action and close.
class TakeDiamondGoodsPopup : public PlainPopup {
  ENGINE_COMPONENT(TakeDiamondGoodsPopup, "GuiScripts.Popups.TakeDiamondGoodsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/TakeDiamondGoodsPopup";
  static void RegisterTemplate();
  static constexpr float GlowTurnSeconds = 3;
  static constexpr float CountDownSeconds = 0.25f;
  static constexpr float CoinStackPixels = 200;

  engine::Handle<engine::ui::Image> goodsImage;
  engine::Handle<engine::Text> countText;
  engine::Handle<engine::RectTransform> glowImage;
  std::string moneyCashSound = "money_cash";

  // A minute of the income under the planet's coin stack; the key is not used.
  void SetCoinsGoods(const std::string& idKey);
  // The catalogue row of that store id: its picture and amount with its word.
  void SetGoods(const std::string& idKey);
  const std::string& GetGoodsKey() const { return goodsKey; }
  int GetCount() const { return count; }

  void PressYes() override;
  void PressNo() override;
  void update() override;

 private:
  void CloseWithCountDown(bool yes);
  engine::Routine CountDown(bool yes);

  std::string goodsKey;
  std::string translatedText;
  int count = 0;
  bool glowing = false;
  bool closing = false;
};
