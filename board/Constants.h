#pragma once

#include <cstdint>

// Game-wide values of the board.
class Constants {
 public:
  // Items one region of a planet's board holds.
  static constexpr int32_t MaxNumberOfObjectsInRegion = 16;
  // Merge reach (a squared distance) at the reference creature scale.
  static constexpr float RadiusOfMergeCats = 4.0f;
  static constexpr int32_t CreaturesInEachRegion = 6;
  // The reference creature scale: RadiusOfMergeCats / BaseScaleFactor is the reach per unit of a creature's scale.
  static constexpr float BaseScaleFactor = 0.276f;
  static constexpr float MergeReachPerScale = 14.492754f;
  static constexpr int32_t MaxNumberOfRegion = 5;
  static constexpr float TimeOfChangingBackgrounds = 0.5f;
};
