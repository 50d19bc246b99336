#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

// Sixteen spawn and walk points over the board in a four-by-four grid, and which creature behaviours hold a
// place. A slot is not tied to a point: both tables are shuffled alike at each query, so the table only says
// which behaviours hold a place and how many places are taken.
class CatGrid {
 public:
  static constexpr int Size = 16;
  // A creature behaviour, known only by its address.
  using Holder = const void*;

  static void Initialize();
  // A point near a free grid point, without taking it; a random board point when all are held.
  static engine::Vector2 GetRandomFreePosition();
  // A point near the grid point the behaviour holds, or now takes; a random board point when none is free.
  static engine::Vector2 GetTargetPosition(Holder ai);
  static void RemoveCat(Holder ai);

  // For tests.
  static const std::array<engine::Vector2, Size>& Nodes() { return gridNodes; }
  static int CountHeld();

 private:
  static inline std::array<engine::Vector2, Size> gridNodes{};
  static inline std::array<Holder, Size> gridIndex{};
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("CatGrid", [] {
    gridNodes = {};
    gridIndex = {};
  });
};
