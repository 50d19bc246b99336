#pragma once

#include <vector>

#include "core/data/MissionRewardData.h"
#include "core/data/MissionType.h"

// The missions the station offers, their rewards counted in seconds of income when the list is built.
struct MissionOffer {
  double Time = 0;
  ::MissionType Type = ::MissionType::SimpleMission;
  std::vector<MissionRewardData> Rewards;
};

class MissionOffers {
 public:
  static constexpr double TutorialSeconds = 300;
  static constexpr double SimpleSeconds = 21600;
  static constexpr double RareSeconds = 43200;

  // The only one before a mission was ever started.
  static MissionOffer Tutorial(double coinsPerSecond);
  // The three offered from then on, in list order.
  static std::vector<MissionOffer> Regular(double coinsPerSecond);
};
