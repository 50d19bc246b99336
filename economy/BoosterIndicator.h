#pragma once

#include <memory>

#include "economy/BoosterTimer.h"
#include "economy/TypeBooster.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

// The main window's sign of a running booster of its kind: the time left, minutes and seconds in the last hour,
// hours and minutes before. It shows itself when the boosters controller hands it a booster and hides when that
// booster ends.
class BoosterIndicator : public engine::Component {
  ENGINE_COMPONENT(BoosterIndicator, "GuiScripts.BoosterIndicator")

 public:
  // Frames between two refreshes of the text.
  static constexpr float RefreshFrames = 60;

  TypeBooster boosterType = TypeBooster::Money2xTimer;
  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::CanvasGroup> highlightImage;

  // The text for that many seconds left.
  static std::string TimeText(double secondsLeft);

  void awake() override;
  void late_update() override;
  void on_destroy() override;

  // Ignored while it already shows a booster.
  void SetTimer(std::shared_ptr<BoosterTimer> timer);
  // Ignored for another kind.
  void Hide(TypeBooster type);
  const std::shared_ptr<BoosterTimer>& GetTimer() const { return boosterTimer; }

 private:
  std::shared_ptr<BoosterTimer> boosterTimer;
  float counter = 0;
};
