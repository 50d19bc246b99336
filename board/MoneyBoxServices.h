#pragma once

#include <functional>
#include <utility>

// What the offline earnings ask of the layers above the board; app/ plugs the answers in (app::ConnectGameLayers).
// What they only tell (the x2 offer, the absence counted) is in BoardEvents.
// With nothing plugged in each answers its neutral value, so the board's own tests need no higher layer.
class MoneyBoxServices {
 public:
  struct Answers {
    // The current currency's box is worth a popup: queue the collect popup, which waits while an event world is
    // open (the economy cannot ask the worlds). Neutral: the box waits.
    std::function<void()> OfferMoneyBox;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static void OfferMoneyBox() {
    if (answers.OfferMoneyBox) answers.OfferMoneyBox();
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
