/*
 * Decides whether an event world's planet shows on the map and which of its state objects is on.
 * Init reads the seasons into cached copies, draws the past places from the season records, then
 * calls Refresh, which runs again at each fixed step on the cached seasons. Refresh picks a state
 * through SetState and shows or hides the whole planet through RefreshState, which raises the
 * state event on a change. When a finished season still lacks its reward, Refresh asks for it, and
 * the answer runs Init again.
 */
#include "events/planets/GameEventPlanet.h"

#include "engine/core/Log.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/SeasonData.h"
#include "events/planets/GameEventPlanetCrown.h"
#include "events/planets/GameEventPlanetMoon.h"
#include "events/world/EventWorldController.h"
#include "goals/leaderboards/LeaderboardsManager.h"
#include "kit/sound/TapSourceSingleton.h"
#include "planets/PlanetButtonTapHandler.h"
#include "planets/SpaceMapServices.h"

// The first active object in the list gives the state; its index is the enum value, so the list's
// order must match the enum.
TypeGameEventPlanetState GameEventPlanet::GetState() const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i] && states[i]->active_self()) return static_cast<TypeGameEventPlanetState>(i);
  return TypeGameEventPlanetState::NoData;
}

void GameEventPlanet::ShowLoadingData() {
  if (loadingState) loadingState->set_active(true);
}

void GameEventPlanet::Init() {
  if (loadingState) loadingState->set_active(false);
  if (states.empty()) states = {finishedState, noInitializedState, progressState};
  if (!rectTransform)
    rectTransform = engine::Handle<engine::RectTransform>(game_object()->get_component<engine::RectTransform>());
  olderSeasonLogged = false;
  rewardAskedForSeason.reset();
  // Has to come before Refresh, which takes the seasons from the cache and would otherwise work on
  // those of the previous Init.
  RefreshSeasonData();
  ShowPlaces();
  Refresh();
}

// Ranks start at 0: seasons ranked 4, 0 and 12 give a crown for 0 and moons for 4 and 0, while 12
// adds nothing. With no place at all the crown receives -1, which hides it.
void GameEventPlanet::ShowPlaces() {
  std::vector<int> moonRanks;
  int best = -1;
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(gameEvent);
  if (const std::vector<SeasonData>* seasons = data ? data->GetSeasonDatas() : nullptr) {
    for (const SeasonData& season : *seasons) {
      // Unrewarded and closed seasons have no place.
      if (season.Rank < 0 || season.Rank == SeasonData::Closed) continue;
      if (best < 0 || season.Rank < best) best = season.Rank;
      if (season.Rank <= 9) moonRanks.push_back(season.Rank);
    }
  }
  if (crown) crown->SetRank(best);
  if (moon) {
    if (moonRanks.empty()) {
      moon->SetRank({});
      // SetRank switches the object on, so hiding it has to follow that call.
      moon->game_object()->set_active(false);
    } else {
      moon->SetRank(moonRanks);
    }
  }
}

// Without a data wrapper or a manager it returns early, and the fields not yet reached keep their
// earlier values.
void GameEventPlanet::RefreshSeasonData() {
  isInitialized = true;
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(gameEvent);
  if (!data) return;
  const SeasonData* unrewarded = data->GetUnrewardedSeason();
  unrewardedSeasonId = unrewarded ? std::optional<int>(unrewarded->IdSeason) : std::nullopt;
  hasAnyData = data->HasAnyData();
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(gameEvent);
  if (!manager) return;
  isDataLoaded = manager->IsInited();
  const SeasonInfo* actual = manager->GetActualSeason();
  actualSeasonInfo = actual ? std::optional<SeasonInfo>(*actual) : std::nullopt;
  const SeasonInfo* next = actual ? manager->GetSeason(actual->Id + 1) : nullptr;
  nextSeasonInfo = next ? std::optional<SeasonInfo>(*next) : std::nullopt;
}

SeasonData* GameEventPlanet::UnrewardedSeason() const {
  if (!unrewardedSeasonId) return nullptr;
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(gameEvent);
  return data ? data->GetSeasonData(*unrewardedSeasonId) : nullptr;
}

void GameEventPlanet::Refresh() {
  if (isDataLoaded && LeaderboardsManager::IsPlayerAuthenticated()) {
    SeasonData* unrewarded = UnrewardedSeason();
    if (actualSeasonInfo && actualSeasonInfo->IsInProgress()) {
      // With season 7 running and season 5 unrewarded, the planet shows Finished if the schedule
      // still lists 5; otherwise 5 is closed and the planet shows InProgress. If the unrewarded
      // season is 7 itself, it stays InProgress.
      TypeGameEventPlanetState shown = TypeGameEventPlanetState::InProgress;
      // An older season that was never rewarded is asked for first.
      if (unrewarded && unrewarded->IdSeason != actualSeasonInfo->Id) {
        if (!olderSeasonLogged) {
          olderSeasonLogged = true;
          engine::Log::infof("Unrewarded season full dump: season {}, rank {}, score {}", unrewarded->IdSeason,
                             unrewarded->Rank, unrewarded->Score);
        }
        const ISeasonManager* manager = GameEventSystem::GetSeasonManager(gameEvent);
        if (manager && manager->GetSeason(unrewarded->IdSeason)) {
          shown = TypeGameEventPlanetState::Finished;
        } else {
          // The schedule no longer lists it: closed without a reward.
          unrewarded->Rank = SeasonData::Closed;
          unrewardedSeasonId.reset();
        }
      }
      SetState(shown);
      RefreshState(true);
      state = true;
      return;
    }
    if (actualSeasonInfo && actualSeasonInfo->IsFinished() && unrewarded &&
        rewardAskedForSeason != unrewarded->IdSeason) {
      // Asked once per season read: a reward that ends at once calls Init again.
      rewardAskedForSeason = unrewarded->IdSeason;
      if (const auto& reward = SpaceMapServices::Get().RewardSeason) {
        // A handle, because the planet may be destroyed before the reward reports its end.
        engine::Handle<GameEventPlanet> self(this);
        reward(static_cast<int>(gameEvent), [self] {
          if (self) self->Init();
        });
      }
    }
  }
  RefreshState(false);
  state = false;
}

void GameEventPlanet::SetState(TypeGameEventPlanetState newState) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (!states[i]) continue;
    const bool on = i == static_cast<std::size_t>(newState);
    if (states[i]->active_self() != on) states[i]->set_active(on);
  }
}

void GameEventPlanet::RefreshState(bool newValueVisiblePlanet) {
  // lastValueVisiblePlanet starts true, so a first call with false hides the planet and raises the
  // event, while a first call with true does neither.
  if (newValueVisiblePlanet != lastValueVisiblePlanet) {
    lastValueVisiblePlanet = newValueVisiblePlanet;
    game_object()->set_active(newValueVisiblePlanet);
    stateChangedEvent.invoke();
  }
}

void GameEventPlanet::OpenLeaderboard() {
  if (auto* controller = GameEventSystem::GetGameEventControllerAs<EventWorldController>(gameEvent))
    controller->OpenLeaderboard();
}

void GameEventPlanet::on_pointer_click(engine::PointerEventData& data) {
  // A last move of (6, 4) gives 52 and passes; (6, 5) gives 61 and is dropped.
  if (data.delta.x * data.delta.x + data.delta.y * data.delta.y > MaxSquaredDelta) return;
  // A press stays a click through a drag of the map; like the map's planet buttons, a release away from it is none.
  if (!PlanetButtonTapHandler::IsTap(data)) return;
  TapSourceSingleton::PlayTap();
  ClickPlanet();
}
