#pragma once

#include <functional>
#include <utility>

// What the offline earnings ask of the layers above the board; app/ plugs the answers in (app::ConnectGameLayers).
// With nothing plugged in each answers its neutral value, so the board's own tests need no higher layer.
class MoneyBoxServices {
 public:
  struct Answers {
    // Popups open now: boxes fill and pay only while none is. Neutral: none.
    std::function<int()> AmountActivePopups;
    // The clock is not synchronised: the popup that says the box cannot be collected; onClosed runs when it has
    // closed. Neutral: no popup, closed at once.
    std::function<void(std::function<void()> onClosed)> OpenCollectFailedPopup;
    // The current currency's box is worth a popup: queue the collect popup. Neutral: the box waits.
    std::function<void()> OfferMoneyBox;
    // The x2 coins ran out while the player was away: offer to go on with them. Neutral: no offer.
    std::function<void()> OfferContinueX2;
    // The event worlds in progress count the absence into their amber boxes. Neutral: no world.
    std::function<void(double timeOfAbsenceInSec)> AddAbsenceToAmberBoxes;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static int AmountActivePopups() { return answers.AmountActivePopups ? answers.AmountActivePopups() : 0; }
  static void OpenCollectFailedPopup(std::function<void()> onClosed) {
    if (answers.OpenCollectFailedPopup)
      answers.OpenCollectFailedPopup(std::move(onClosed));
    else if (onClosed)
      onClosed();
  }
  static void OfferMoneyBox() {
    if (answers.OfferMoneyBox) answers.OfferMoneyBox();
  }
  static void OfferContinueX2() {
    if (answers.OfferContinueX2) answers.OfferContinueX2();
  }
  static void AddAbsenceToAmberBoxes(double timeOfAbsenceInSec) {
    if (answers.AddAbsenceToAmberBoxes) answers.AddAbsenceToAmberBoxes(timeOfAbsenceInSec);
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
