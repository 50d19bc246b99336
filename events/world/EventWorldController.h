#pragma once

#include <functional>
#include <memory>
#include <string>

#include "events/framework/EventController.h"
#include "events/framework/IRewardSeasonManager.h"
#include "events/world/WorldTraits.h"

class EventDataWrapper;
class RewardSeasonManager;

// One event world's controller, the same for every world: from the start of the main scene it pays the world's
// amber every second and fifteen minutes of income for every new level, whether the world is open or not. Its
// object is active exactly while the world is open.
class EventWorldController : public EventController, public IRewardSeasonManager {
  ENGINE_COMPONENT(EventWorldController, "EventWorldController")

 public:
  // "events/controllers/<save root key>".
  static std::string TemplatePath(const WorldTraits& traits);
  // A template per world, its object inactive (the world closed).
  static void RegisterTemplates();

  const WorldTraits* traits = nullptr;

  void StartEvent() override;
  // Stops the amber tick and the new-level reward (the season is over and the player left the world).
  void EndEvent() override;
  void Refresh() override {}
  void OpenLeaderboard();
  // Settles the finished season through the world's reward manager (made here when the world was not started).
  void Reward(std::function<void()> callback) override;
  RewardSeasonManager* GetRewardSeasonManager() const { return rewardSeasonManager.get(); }

  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  // Seconds until the next amber tick.
  float GetTimeToNextTick() const { return addCoinsPerSecondTime; }

 private:
  // Null when the event save was replaced since the world started.
  EventDataWrapper* Data() const;
  void OnUpdateTimeController();
  void OpenNewCreature(int id);

  float addCoinsPerSecondTime = 1.0f;
  // The wrapper the handlers were given to, so they are taken back from that one alone.
  EventDataWrapper* subscribedData = nullptr;
  bool ticking = false;
  std::shared_ptr<RewardSeasonManager> rewardSeasonManager;
};
