#pragma once

#include <memory>
#include <vector>

#include "core/data/MissionData.h"
#include "core/data/MissionRewardData.h"

// What taking a finished mission's rewards pays: the coins to the planet first in the list, the diamonds to the
// balance and (unboosted) into the safe, and the highest opened creature of the last main planet.
class MissionPayout {
 public:
  // That creature: clamp(opened - 1, 0, count - 1) of the last main planet.
  static int CreatureRewardId();
  // A boosted mission pays twice its coins and diamonds; the safe still gets the plain count.
  static void Pay(const std::vector<MissionRewardData>& rewards, bool boosted);
  // The saved rewards as the views and the payout take them: a missing record or reward, or a reward of an
  // unknown kind, is logged once and left out.
  static std::vector<MissionRewardData> SavedRewards(const std::shared_ptr<MissionData>& mission);

 private:
  static void PayCreature();
};
