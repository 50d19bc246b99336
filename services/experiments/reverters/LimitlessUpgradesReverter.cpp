/*
 * Turns each stored level into the value it gave in the experiment, then asks the catalogue which
 * level has that value. The level is overwritten in place, so the value has to be computed from
 * the old level first.
 */
#include "services/experiments/reverters/LimitlessUpgradesReverter.h"

#include "core/data/SaveData.h"
#include "core/data/TypeImprovement.h"
#include "core/planets/ImprovementsDB.h"
#include "services/experiments/reverters/LegacyUpgradeSystem.h"

void LimitlessUpgradesReverter::Revert(SaveData& saveData) {
  LegacyUpgradeSystem::ForEachImprovement(saveData, [](ImprovementData& improvement) {
    improvement.level = ImprovementsDB::Current().FindLevelByValue(
        static_cast<TypeImprovement>(improvement.id), GetFakeLevelValue(improvement.id, improvement.level));
  });
}

// In single precision, as the experiment computed it.
double LimitlessUpgradesReverter::GetFakeLevelValue(int type, int level) {
  // At level 100 the capsule time is 10 - 0.9 = 9.1, and MergeScale is 5.
  const float l = static_cast<float>(level);
  float value = 0;
  switch (static_cast<TypeImprovement>(type)) {
    case TypeImprovement::CreatingCapsuleTime:
      value = 10.0f - 0.009f * l;
      break;
    case TypeImprovement::AutoCollectCoins:
      // The product is taken in integers before the conversion: level 200 gives (5400 + 1800) /
      // 3600 = 2.
      value = (static_cast<float>(27 * level) + 1800.0f) / 3600.0f;
      break;
    case TypeImprovement::MergeScale:
      value = 0.05f * l;
      break;
    case TypeImprovement::Magnet:
      value = 15.0f - 0.013f * l;
      break;
    case TypeImprovement::AutoBurstBubble:
      value = 13.0f - 0.0115f * l;
      break;
    default:
      value = 0;
      break;
  }
  return static_cast<double>(value);
}
