/*
 * Pays out one finished season in two steps, with the leaderboard's answers between them. Reward
 * finds the season, posts its score and asks for the player's row; CheckLeaderboard runs when the
 * row has come, writes the place into the season, gives the diamonds and the planet, saves and
 * opens the popup. The event save may be replaced while the answers are awaited, so the second
 * step looks up the data and the season again by id. Drop ends an attempt and lets a later Reward
 * start afresh.
 */
#include "events/world/reward/RewardSeasonManager.h"

#include <fmt/format.h>
#include <cstdint>
#include <iterator>
#include <utility>

#include "board/CatsLifeZone.h"
#include "core/PlayerData.h"
#include "core/cloud/GamesServices.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/time/SynchronizedTime.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"
#include "core/wrappers/PlayerStatisticDataWrapper.h"
#include "engine/core/Log.h"
#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/reward/EndEventResults.h"
#include "events/world/reward/EventEndSeasonPopup.h"
#include "goals/leaderboards/LeaderboardData.h"
#include "goals/leaderboards/LeaderboardsManager.h"

namespace {

std::string LocalPlayerId() {
  const cloud::IGamesServices* services = cloud::GamesServices::Get();
  return services ? services->LocalUserId() : std::string();
}

void PutCreatureAtCentre(int planetId) {
  if (!PlayerData::DataPlanets) return;
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanet(planetId);
  if (!planet || !planet->PlanetResourceData) return;
  const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
  planet->PlanetResourceData->AddNewCreature(
      std::make_shared<CreatureItem>(0, 0, std::make_shared<MyVector3>(centre.x, centre.y, 0.0f), false));
}

}  // namespace

RewardSeasonManager::RewardSeasonManager(EventDataWrapper& data) : worldData(&data), traits(&data.Traits()) {}

// The stored worldData is only compared and not dereferenced, because it may point to a save that
// no longer exists. Callers work with the pointer returned here and must expect null.
EventDataWrapper* RewardSeasonManager::Data() const {
  if (!GameEventSystem::IsLoaded()) return nullptr;
  auto* current = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(traits->Type);
  return current == worldData ? current : nullptr;
}

void RewardSeasonManager::Drop() {
  pending = false;
  callback = nullptr;
  leaderboardData.reset();
}

void RewardSeasonManager::Reward(std::function<void()> rewarded) {
  // A request made while another is pending is ignored together with its callback; only Drop opens
  // the way again.
  if (pending) return;
  pending = true;
  callback = std::move(rewarded);
  EventDataWrapper* data = Data();
  SeasonData* unrewardedSeason = data ? data->GetUnrewardedSeason() : nullptr;
  if (!unrewardedSeason) return;
  unrewardedSeasonId = unrewardedSeason->IdSeason;
  // Only a season the schedule still lists, and that is over, has a board to read the place from.
  const ISeasonManager* seasons = GameEventSystem::GetSeasonManager(traits->Type);
  const SeasonInfo* season = seasons ? seasons->GetSeason(unrewardedSeasonId) : nullptr;
  if (!season || !season->IsFinished()) {
    engine::Log::error(fmt::format("{0}: season {1} is not a finished season of the schedule",
                                   traits->RewardFailureText, unrewardedSeasonId));
    Drop();
    return;
  }
  if (!LeaderboardsManager::IsPlayerAuthenticated() || !SynchronizedTime::IsTimeSynced) return;
  const std::string key = season->LeaderboardKey;
  // Throws while the score is not loaded; the controller logs it and this stays pending.
  const double score = data->GetScoreInfo();
  auto manager = LeaderboardsManager::Create();
  // Weak, so that a waiting leaderboard answer does not keep this object alive. weak_from_this
  // needs an owning shared_ptr; without one the pointer is empty and CheckLeaderboard would not be
  // reached.
  std::weak_ptr<RewardSeasonManager> self = weak_from_this();
  manager->OnLoadedPlayerScoreEvent.add([self] {
    if (auto alive = self.lock()) alive->CheckLeaderboard();
  });
  leaderboardData = std::make_shared<LeaderboardData>(season->Id + 1);
  leaderboardData->SetPlayerId(LocalPlayerId());
  leaderboardData->LeaderboardKey = key;
  // The place is read once the post has answered, so it counts the season's final score.
  std::weak_ptr<LeaderboardData> board = leaderboardData;
  // The lambda keeps the manager alive until the post has answered, but holds the board weakly, so
  // after Drop has released it a late answer asks for nothing. The bool is not looked at: the
  // place is read either way.
  LeaderboardsManager::UpdateLeaderboard(key, score, [manager, key, board](bool) {
    if (auto alive = board.lock()) manager->LoadPlayerScore(key, alive);
  });
}

void RewardSeasonManager::CheckLeaderboard() {
  // A row that arrives after Drop ends here, so it cannot pay a second time.
  if (!pending || !leaderboardData) return;
  const LeaderboardItemPtr own = leaderboardData->GetCurrentPlayerScores();
  EventDataWrapper* data = Data();
  SeasonData* season = data ? data->GetSeasonData(unrewardedSeasonId) : nullptr;
  // The season's rank still being Unrewarded is what keeps the payment to one time. Drop is called
  // without running the callback, and the season stays as it was.
  if (!own || !own->IsCurrentPlayer || own->Rank <= 0 || !season || season->Rank != SeasonData::Unrewarded) {
    Drop();
    return;
  }
  // The running score belongs to the first unrewarded season: this one, whose saved score may be older.
  if (data->GetUnrewardedSeason() == season) data->SaveUnrewardedScore();
  // The board counts places from 1 and the save from 0, so first place is stored as 0 and goes to
  // the popup as 1 again. This also ends the season's unrewarded state, so the running score has
  // to be saved before it.
  season->Rank = own->Rank - 1;
  EndEventResults results;
  results.SetPlayerRank(season->Rank + 1);
  results.SetScore(season->Score);
  const double score = season->Score;
  if (const double diamonds = DiamondsForScore(score); diamonds > 0) GiveDiamonds(diamonds, results);
  // This and the short-season case below can both hold; the second call then finds the planet
  // created and changes nothing.
  if (score >= PlanetScore) GivePlanet(results);
  if (traits->ShortSeasonStart != 0) {
    const ISeasonManager* seasons = GameEventSystem::GetSeasonManager(traits->Type);
    const SeasonInfo* actual = seasons ? seasons->GetActualSeason() : nullptr;
    if (actual && actual->StartDate == traits->ShortSeasonStart && score >= traits->ShortSeasonRewardScore)
      GivePlanet(results);
  }
  if (traits->ClearsProgressAfterReward && PlayerData::DataStatistic)
    PlayerData::DataStatistic->GetData().CurrentGameEventProgress = 0;
  // Saved before the callback and the popup run, so the place and the reward are stored together
  // whatever those do.
  PlayerData::Save(true);
  // Taken out first because Drop clears the member, and Drop comes before the call so that the
  // callback may already ask for the next reward.
  std::function<void()> rewarded = std::move(callback);
  Drop();
  if (rewarded) rewarded();
  EventEndSeasonPopup::Open(results, traits->Type);
}

// The last bound reached wins, so TierScores must rise and TierDiamonds must be as long: 6500
// passes 2000, 4000 and 6000 and gives 40, while 1999 gives 0.
double RewardSeasonManager::DiamondsForScore(double score) {
  double diamonds = 0;
  for (size_t i = 0; i < std::size(TierScores); ++i)
    if (score >= TierScores[i]) diamonds = TierDiamonds[i];
  return diamonds;
}

void RewardSeasonManager::GiveDiamonds(double amount, IEventResults& eventResults) {
  eventResults.SetDiamondsReward(static_cast<double>(static_cast<int32_t>(amount)));
  if (!PlayerData::DataResources) return;
  PlayerData::DataResources->AddMoney(amount, TypeMoney::Diamond, true);
  PlayerData::DataResources->AddDiamondsInSafe(amount);
}

void RewardSeasonManager::GivePlanet(IEventResults& eventResults) {
  const int planetId = traits->RewardPlanetId;
  // A negative id means that the world has no reward planet. The flag in the results is set only
  // past this line, so the popup shows a planet only when this reward created it.
  if (planetId < 0 || !PlayerData::DataPlanets || PlayerData::DataPlanets->IsPlanetCreated(planetId)) return;
  eventResults.SetPlanetReward(true);
  PlayerData::DataPlanets->CreatePlanet(planetId);
  if (PlayerData::DataProgress)
    PlayerData::DataProgress->CreatureCollection().TryAddCreatureToCollection(0, traits->RewardPlanetRace, false);
  AddFirstCreature(planetId);
}

void RewardSeasonManager::AddFirstCreature(int planetId) {
  if (CatsLifeZone::Current()) {
    PutCreatureAtCentre(planetId);
    return;
  }
  // The centre is known once a board area has been laid out; the rest of the reward does not wait.
  auto token = std::make_shared<engine::EventToken>();
  *token = CatsLifeZone::LifeZoneCalculatedEvent.add([planetId, token] {
    CatsLifeZone::LifeZoneCalculatedEvent.remove(*token);
    PutCreatureAtCentre(planetId);
  });
}
