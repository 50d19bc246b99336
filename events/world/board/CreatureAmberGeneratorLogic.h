#pragma once

#include <functional>

#include "engine/core/Math.h"

class CoinObjectScript;

// Pops a tap's "+N" amber above a world creature, from the world's pool. The pop-up only shows: the board has
// already credited the amber.
class CreatureAmberGeneratorLogic {
 public:
  explicit CreatureAmberGeneratorLogic(std::function<CoinObjectScript*()> getAmberObject)
      : getAmberObject(std::move(getAmberObject)) {}

  // The corners of the creature's touch box; the x4 boost shows the boosted icon.
  CoinObjectScript* GenerateAmber(engine::Vector3 minimum, engine::Vector3 maximum, double value, bool isX2Effect);
  // Centre of the box, a tenth of a unit above its top.
  static engine::Vector3 GetSpawnPoint(engine::Vector3 minimum, engine::Vector3 maximum);
  void Dispose() { getAmberObject = nullptr; }

 private:
  std::function<CoinObjectScript*()> getAmberObject;
};
