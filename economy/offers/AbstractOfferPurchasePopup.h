#pragma once

#include <memory>
#include <string>

#include "core/data/TimerObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "kit/helpers/TimeLeft.h"
#include "kit/popups/BasePopup.h"

class StoreElem;

// Base of a timed offer's popup: the offer's product tile with a countdown. The offer's timer, paused by the
// opener, runs again once the popup has opened; closing it while the offer runs brings the offer's tab back (and
// the window flies into it). An offer with more than timeLimit whole hours left is ended: its timer is destroyed.
class AbstractOfferPurchasePopup : public BasePopup {
 public:
  engine::Handle<engine::Text> timerText;
  engine::Handle<StoreElem> offerPurchasesElem;
  int timeLimit = 24;
  std::shared_ptr<TimerObject> timerOffer;
  std::string fineBuySound = "purchase";
  std::string badBuySound = "purchase_fail";
  std::string TimerLabel;

  // Also when the timer is gone (destroyed by the time guard).
  bool IsOfferTimeDone() const { return !timerOffer || timerOffer->IsDone; }

  void Close() override;
  void OnOpenWindowComplete() override;

  virtual std::shared_ptr<TimerObject> GetTimer() = 0;
  virtual void StopTimer() = 0;
  // Where the offer's tab button is, in world space.
  virtual engine::Vector3 GetPositionPurchaseButton() = 0;
  virtual void SetPurchaseButtonAsActive() = 0;
  virtual std::string GetTimerString(const TimeLeft& time) = 0;

 protected:
  void Initializing() override;
  void OnPressYes() override;
  void OnPressNo() override {}
  void Disposing() override;

 private:
  void Countdown();
  void Unsubscribe();

  bool counting = false;
};
