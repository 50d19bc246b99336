#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace platform {

// One ad on screen: a countdown over everything, and a close button. Watched to the end, a rewarded ad pays
// before it closes; closed early, it only closes.
class LocalAdOverlay : public engine::Component {
  ENGINE_COMPONENT(LocalAdOverlay, "Platform.LocalAdOverlay")

 public:
  static constexpr int SortingOrder = 1000;  // above every canvas of the game

  // Makes the overlay object; it destroys itself when the ad ends.
  static LocalAdOverlay* Open(bool rewarded, float seconds, std::function<void()> onRewarded,
                              std::function<void()> onClosed);
  static bool IsOpen();

  void CloseEarly();
  float SecondsLeft() const { return secondsLeft; }

  void update() override;
  void on_destroy() override;

 private:
  void Finish(bool watched);

  engine::Handle<engine::Text> countdown;
  std::function<void()> onRewarded;
  std::function<void()> onClosed;
  float secondsLeft = 0;
  bool rewarded = false;
  bool finished = false;
};

}  // namespace platform
