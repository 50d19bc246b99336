#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace platform {

// One ad on screen, over every canvas of the game and taking all its input: a title, a countdown, and a close
// button at the top right (reference point 485 905), shown from the start or after a delay. Watched to the end,
// it reports that first and then its close; closed early, only its close. It runs on the unscaled clock.
class LocalAdOverlay : public engine::Component {
  ENGINE_COMPONENT(LocalAdOverlay, "Platform.LocalAdOverlay")

 public:
  static constexpr int SortingOrder = 1000;  // above every canvas of the game
  static constexpr const char* ObjectName = "LocalAd";

  struct Options {
    std::string title;
    std::string hint;
    // Seconds until the ad is watched to the end; 0: it has no end of its own.
    float seconds = 0;
    // Seconds until the close button shows.
    float closeAfter = 0;
    // Seconds after which it closes by itself (a viewer who closes it); 0: never.
    float autoCloseAfter = 0;
    std::function<void()> onFinished;
    std::function<void()> onClosed;
  };

  // Makes the overlay object; it destroys itself when the ad ends.
  static LocalAdOverlay* Open(Options options);
  static bool IsOpen();
  static LocalAdOverlay* Current();

  void CloseEarly();
  float SecondsLeft() const { return secondsLeft; }
  bool CloseShown() const;

  void update() override;
  void on_destroy() override;

 private:
  void End(bool watched);
  void Refresh();

  Options options;
  engine::Handle<engine::Text> countdown;
  engine::Handle<engine::GameObject> closeButton;
  float elapsed = 0;
  float secondsLeft = 0;
  bool finished = false;
};

}  // namespace platform
