#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

// The spark a merge sends to the merge bar: out from the creature, then along a curve to the bar, spinning; where
// it lands the planet's level counts the merge.
class Spark : public engine::Component {
  ENGINE_COMPONENT(Spark, "Spark")

 public:
  std::function<void(Spark*)> KillMeAction;
  std::vector<engine::Vector3> path;

  // target: the merge bar's world position.
  void StartMoveFromCatAndJumpToProgress(engine::Vector3 firstPoint, float duration, engine::Vector3 target);
  bool IsFlying() const { return flight.is_active(); }

  void on_destroy() override;

 private:
  void Landed();

  engine::Sequence flight;
};
