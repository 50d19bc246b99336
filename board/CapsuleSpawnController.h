#pragma once

#include "engine/core/Component.h"

class CreateGameItemsLogic;

// The game controller's helper for what the tick makes up: the capsules missed during an absence, and the
// recharge of the region bubbles of every planet.
class CapsuleSpawnController : public engine::Component {
  ENGINE_COMPONENT(CapsuleSpawnController, "Controllers.CapsuleSpawnController")

 public:
  static constexpr int FirstBubbleRegion = 1;
  static constexpr int LastBubbleRegion = 3;

  void SetCreateGameItemsLogic(CreateGameItemsLogic* logics) { createGameItemsLogic = logics; }
  // As many capsules as whole intervals passed (the boost does not count), as far as region 0 has room; the
  // timer starts again from now in every case.
  void CreateMissedCapsules(double timeOfAbsenceInSec);
  void CheckBubblesInRegions();
  void CheckBubblesInRegion(int planetIndex, int regionIndex);

 private:
  CreateGameItemsLogic* createGameItemsLogic = nullptr;
};
