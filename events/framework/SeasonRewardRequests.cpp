/*
 * Passes a reward request to the world's running controller, or keeps it for RewardWaiting. The
 * cast gives null both when no controller runs and when the running one does not settle seasons;
 * in either case the request waits.
 */
#include "events/framework/SeasonRewardRequests.h"

#include <utility>

#include "events/framework/GameEventSystem.h"
#include "events/framework/IRewardSeasonManager.h"

namespace {

// The running controller only: the never-started template copy would pay into a world that does not tick.
IRewardSeasonManager* RunningSeasons(TypeGameEvent type) {
  return dynamic_cast<IRewardSeasonManager*>(GameEventSystem::GetRunningGameEventController(type));
}

}  // namespace

void SeasonRewardRequests::Reward(TypeGameEvent type, std::function<void()> onDone) {
  if (IRewardSeasonManager* seasons = RunningSeasons(type)) {
    seasons->Reward(std::move(onDone));
    return;
  }
  std::erase_if(waiting, [type](const auto& request) { return request.first == type; });
  waiting.emplace_back(type, std::move(onDone));
}

void SeasonRewardRequests::RewardWaiting() {
  // Emptied before the loop, so a request made from a callback joins a new list instead of
  // changing the one being walked.
  auto requests = std::exchange(waiting, {});
  for (auto& [type, onDone] : requests)
    if (IRewardSeasonManager* seasons = RunningSeasons(type)) seasons->Reward(std::move(onDone));
}
