#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PlainPopup.h"

// Presents goods the player bought or earned; Yes and No both close it.
class TakeDiamondGoodsPopup : public PlainPopup {
  ENGINE_COMPONENT(TakeDiamondGoodsPopup, "GuiScripts.Popups.TakeDiamondGoodsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/TakeDiamondGoodsPopup";

  engine::Handle<engine::ui::Image> goodsImage;
  engine::Handle<engine::Text> countText;

  // A minute of the income as a stack of coins; the key is not used.
  void SetCoinsGoods(const std::string& idKey);
  // The store item of that key; the store's catalogue fills in its picture and count when it comes.
  void SetGoods(const std::string& idKey);
  const std::string& GetGoodsKey() const { return goodsKey; }

 private:
  std::string goodsKey;
};
