#pragma once

#include <memory>

#include "core/data/TimerObject.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/widgets/TabButtonSpript.h"

// Base of a timed offer's side tab: from the tab's first show it counts the offer's time down (hours, minutes and
// seconds under a day, days and hours from a day), hides while the space map is open, and ends the offer when its
// time is over, its timer is gone or the offer no longer applies.
class AbstractOfferPurchaseTab : public engine::Component {
 public:
  static constexpr double DaySeconds = 86400;

  engine::Handle<engine::RectTransform> ches;
  engine::Handle<engine::RectTransform> timer;
  engine::Handle<engine::Text> timerText;
  engine::Handle<TabButtonSpript> tabButtonScript;
  std::shared_ptr<TimerObject> timerOffer;

  // The countdown's text for that many seconds left.
  static std::string TimerString(double secondsLeft);

  void start() override;
  void on_destroy() override;

  virtual std::shared_ptr<TimerObject> GetTimer() = 0;
  // The offer no longer applies.
  virtual bool IsNoAds() = 0;
  virtual void OnStopTimer() = 0;
  virtual void OpenOfferPopup() = 0;

  bool IsCounting() const { return counting; }
  // Takes the tab script of its object and listens to its first show and first hide; once, when the tab's parts
  // are set (start does it otherwise).
  void Attach();
  // Builds the tab's parts on `tab`: the offer's picture over it (`ches`) and the countdown on a plate under it
  // (`timer`, `timerText`).
  void AddArtAndCountdown(engine::RectTransform& tab, const char* art);

 private:
  void ShownHandler();
  void HiddenHandler();
  void Countdown();
  void StopOffer();
  void Unsubscribe();

  engine::Tween chesTween;
  engine::Tween timerTween;
  bool attached = false;
  bool counting = false;
};
