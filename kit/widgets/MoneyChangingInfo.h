#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A short-lived notice of a gained amount: "+" and the amount, floating away.
class MoneyChangingInfo : public engine::Component {
 public:
  engine::Handle<engine::Text> moneyValueText;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::CanvasGroup> canvasGroup;

  void SetMoneyValueText(const std::string& value);
  virtual void StartAnimation() = 0;

 protected:
  struct Floating {
    engine::Tween move;
    engine::Tween fade;
  };
  // Slides the notice linearly to `y` and fades it out (in-quint), both over `seconds`, for as long as its object
  // lives; `faded` runs once it is invisible.
  Floating FloatAway(float y, float seconds, std::function<void()> faded);
};
