#pragma once

#include <functional>
#include <utility>

// What a region switch of the board asks of the interface above it; app/ plugs the answers in at start-up
// (app::ConnectGameLayers). With nothing plugged in each answers its neutral value, so the board's own tests need
// no interface.
class RegionSwitchServices {
 public:
  struct Answers {
    // The main canvas is blocked (the top bar always, the board's objects unless they may be clicked). Neutral:
    // nothing to block.
    std::function<void(bool value, bool canClickGameObjects)> SetBlockOfMainCanvas;
    // The region buttons take touches. Neutral: no buttons.
    std::function<void(bool value)> SetRegionButtonsTakeTouches;
    // A tutorial scenario keeps the board blocked after a switch (any but the asteroid game). Neutral: none.
    std::function<bool()> IsTutorialHoldingBoard;
    // Region 2 was reached: the story's branch-choice step waits for its moment. Neutral: no story.
    std::function<void()> TryBranchChoiceStep;
    // The attention mark of a region's button goes off. Neutral: no buttons.
    std::function<void(int region)> SwitchOffRegionAttention;
  };

  static void Set(Answers plugged) { answers = std::move(plugged); }

  static void SetBlockOfMainCanvas(bool value, bool canClickGameObjects) {
    if (answers.SetBlockOfMainCanvas) answers.SetBlockOfMainCanvas(value, canClickGameObjects);
  }
  static void SetRegionButtonsTakeTouches(bool value) {
    if (answers.SetRegionButtonsTakeTouches) answers.SetRegionButtonsTakeTouches(value);
  }
  static bool IsTutorialHoldingBoard() { return answers.IsTutorialHoldingBoard && answers.IsTutorialHoldingBoard(); }
  static void TryBranchChoiceStep() {
    if (answers.TryBranchChoiceStep) answers.TryBranchChoiceStep();
  }
  static void SwitchOffRegionAttention(int region) {
    if (answers.SwitchOffRegionAttention) answers.SwitchOffRegionAttention(region);
  }

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Answers answers;
};
