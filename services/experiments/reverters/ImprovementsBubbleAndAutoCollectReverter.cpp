/*
 * Divides the levels of two improvement kinds by their step, 100 or 67, and leaves other kinds
 * alone. LegacyUpgradeSystem decides whether the levels are touched at all.
 */
#include "services/experiments/reverters/ImprovementsBubbleAndAutoCollectReverter.h"

#include <cmath>

#include "core/data/SaveData.h"
#include "core/data/TypeImprovement.h"
#include "services/experiments/reverters/LegacyUpgradeSystem.h"

namespace {

// Single precision, an exact half to the even neighbour, as the levels were made.
int32_t Scaled(int32_t level, float step) {
  const float value = static_cast<float>(level) / step;
  // With the default rounding mode, capsule level 250 gives 2.5 and becomes 2, while 350 gives 3.5
  // and becomes 4.
  return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

void ImprovementsBubbleAndAutoCollectReverter::Revert(SaveData& saveData) {
  LegacyUpgradeSystem::ForEachImprovement(saveData, [](ImprovementData& improvement) {
    if (improvement.id == static_cast<int32_t>(TypeImprovement::CreatingCapsuleTime)) {
      improvement.level = Scaled(improvement.level, 100.0f);
    } else if (improvement.id == static_cast<int32_t>(TypeImprovement::AutoCollectCoins)) {
      improvement.level = Scaled(improvement.level, 67.0f);
    }
  });
}
