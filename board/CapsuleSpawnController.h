#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CreateGameItemsLogic;
class GoldBubbleIndicator;
class PlanetItemWrapper;

// The game controller's helper for what the tick makes up: the capsules missed during an absence, and the
// recharge of the region bubbles of every planet.
class CapsuleSpawnController : public engine::Component {
  ENGINE_COMPONENT(CapsuleSpawnController, "Controllers.CapsuleSpawnController")

 public:
  static constexpr int FirstBubbleRegion = 1;
  static constexpr int LastBubbleRegion = 3;

  // The capsule interval of a planet: its base interval shortened by a tenth per level of the capsule-speed
  // improvement, in single precision; halved while the capsule-progress boost runs, when asked.
  static float CapsuleInterval(PlanetItemWrapper& planet, bool withBoost);

  // Also lets the region-bubble indicator's tap release capsules of the region through it.
  void SetCreateGameItemsLogic(CreateGameItemsLogic* logics);
  // The HUD's region-bubble indicator, which RefreshIndicator fills.
  void SetBubbleIndicator(GoldBubbleIndicator* indicator);
  // As many capsules as whole intervals passed (the boost does not count), as far as region 0 has room; the
  // timer starts again from now in every case.
  void CreateMissedCapsules(double timeOfAbsenceInSec);
  void CheckBubblesInRegions();
  void CheckBubblesInRegion(int planetIndex, int regionIndex);
  // The region-bubble indicator shows that planet's region record.
  void RefreshIndicator(int planetIndex, int regionIndex);
  void on_destroy() override;

 private:
  CreateGameItemsLogic* createGameItemsLogic = nullptr;
  engine::Handle<GoldBubbleIndicator> bubbleIndicator;
};
