/*
 * Builds the fixed sets of mission offers, turning the income per second passed in into coin
 * amounts at the moment of the call.
 */
#include "planets/missions/MissionOffers.h"

namespace {
MissionRewardData Diamonds(double count) { return {MissionRewardType::Diamonds, count}; }
// At 5 coins a second, a reward of 600 seconds is 3000 coins; with no income it is 0.
MissionRewardData Coins(double seconds, double coinsPerSecond) {
  return {MissionRewardType::Coins, coinsPerSecond * seconds};
}
MissionRewardData Creature() { return {MissionRewardType::Creature, 0}; }
}  // namespace

MissionOffer MissionOffers::Tutorial(double coinsPerSecond) {
  return {TutorialSeconds, MissionType::SimpleMission, {Diamonds(3), Coins(1200, coinsPerSecond)}};
}

std::vector<MissionOffer> MissionOffers::Regular(double coinsPerSecond) {
  return {
      {SimpleSeconds, MissionType::SimpleMission, {Diamonds(2), Coins(600, coinsPerSecond)}},
      {SimpleSeconds, MissionType::SimpleMission, {Coins(1800, coinsPerSecond), Creature()}},
      {RareSeconds, MissionType::RareMission, {Diamonds(5), Coins(1800, coinsPerSecond), Creature()}},
  };
}
