#pragma once

#include <optional>
#include <string>

#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A price or an amount: the money's icon and its value.
class MoneyVisual : public engine::Component {
  ENGINE_COMPONENT(MoneyVisual, "GuiScripts.MoneyVisual")

 public:
  std::optional<engine::Sprite> diamondSprite;
  engine::Handle<engine::ui::Image> icoMoney;
  engine::Handle<engine::Text> valueMoney;

  // White unless a colour is given.
  void SetValue(const std::string& value, engine::Color color = engine::Color::white());
  void SetText(const std::string& value);
  // An icon that carries a CoinFromBundle follows the planet's coin while it shows a coin price.
  void SetMoneyType(TypeMoney typeMoney, bool showIco);
  std::optional<engine::Sprite> GetNeedSprite(TypeMoney typeMoney) const;

  // The coin picture of the current planet's currency.
  static std::optional<engine::Sprite> CurrentCoinSprite();
};
