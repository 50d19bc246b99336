#pragma once

#include <functional>
#include <memory>
#include <string>

#include "events/framework/IRewardSeasonManager.h"
#include "events/traits/WorldTraits.h"
#include "events/world/reward/IEventResults.h"

class EventDataWrapper;
class LeaderboardData;

// Pays a world's finished season once: posts the season's score to its board, then reads the player's place,
// writes it into the season's result, pays diamonds by score (and the reward planet from the top tier), saves
// with a cloud copy and shows the end-season popup. Pending from the first request until the place has come.
class RewardSeasonManager : public IRewardSeasonManager, public std::enable_shared_from_this<RewardSeasonManager> {
 public:
  // The tiers' lower bounds; the top one also gives the reward planet.
  static constexpr double TierScores[] = {2000, 4000, 6000, 8000, 10000};
  static constexpr double TierDiamonds[] = {10, 20, 40, 80, 80};
  static constexpr double PlanetScore = 10000;

  explicit RewardSeasonManager(EventDataWrapper& worldData);

  void Reward(std::function<void()> callback) override;
  // The own row has come: finishes the reward, or drops it for now when the row cannot be used.
  void CheckLeaderboard();
  void GiveDiamonds(double amount, IEventResults& eventResults);
  void GivePlanet(IEventResults& eventResults);

  bool IsPending() const { return pending; }
  bool IsOn(const EventDataWrapper& data) const { return worldData == &data; }
  // The diamonds of a season score (0 under the first tier).
  static double DiamondsForScore(double score);
  // Puts the reward planet's first creature at the board's centre, now or once a board area exists.
  static void AddFirstCreature(int planetId);

 private:
  // Null when the event save was replaced since this manager was made.
  EventDataWrapper* Data() const;
  void Drop();

  std::function<void()> callback;
  bool pending = false;
  std::shared_ptr<LeaderboardData> leaderboardData;
  // The season being rewarded, by its line: the season list may grow meanwhile.
  int unrewardedSeasonId = -1;
  EventDataWrapper* worldData;
  const WorldTraits* traits;
};
