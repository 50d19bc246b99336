#pragma once

#include <functional>
#include <utility>

// What a region switch of the board asks of the layers above it; app/ plugs the answer in at start-up
// (app::ConnectGameLayers). With nothing plugged in it answers its neutral value, so the board's own tests need
// no tutorial. What the switch only tells is in BoardEvents.
class RegionSwitchServices {
 public:
  struct Answers {
    // A tutorial scenario keeps the board blocked after a switch (any but the asteroid game). Neutral: none.
    std::function<bool()> IsTutorialHoldingBoard;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static bool IsTutorialHoldingBoard() { return answers.IsTutorialHoldingBoard && answers.IsTutorialHoldingBoard(); }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
