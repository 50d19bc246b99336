/*
 * Answers questions about a world's stored seasons and keeps the running score apart from them in
 * sScore. LoadUnrewardedScore fills sScore from the season still marked Unrewarded, and
 * SaveUnrewardedScore writes it back to that season. The score must be loaded before GetScoreInfo
 * is called, and again after Dispose.
 */
#include "events/framework/BaseGameEventDataWrapper.h"

#include <stdexcept>

#include "events/framework/GameEventSystem.h"
#include "events/framework/ISeasonManager.h"

void BaseGameEventDataWrapper::Dispose() {
  sScore.reset();
  Disposing();
}

double BaseGameEventDataWrapper::GetScoreInfo() const {
  if (!sScore) throw std::logic_error("sScore is null! Please load score data");
  return sScore->Value();
}

double BaseGameEventDataWrapper::GetScoresOfAllSeasons() {
  double sum = 0;
  if (auto* seasons = GetSeasonDatas())
    for (const SeasonData& season : *seasons) sum += season.Score;
  return sum;
}

SeasonData* BaseGameEventDataWrapper::GetUnrewardedSeason() {
  if (auto* seasons = GetSeasonDatas())
    for (SeasonData& season : *seasons)
      if (season.Rank == SeasonData::Unrewarded) return &season;
  return nullptr;
}

SeasonData* BaseGameEventDataWrapper::GetSeasonData(int seasonId) {
  if (auto* seasons = GetSeasonDatas())
    for (SeasonData& season : *seasons)
      if (season.IdSeason == seasonId) return &season;
  return nullptr;
}

// Last means last in the list with a score above zero: scores 40, 0, 15, 0 give the third season,
// and all zeros give null.
SeasonData* BaseGameEventDataWrapper::GetLastSeason() {
  SeasonData* last = nullptr;
  if (auto* seasons = GetSeasonDatas())
    for (SeasonData& season : *seasons)
      if (season.Score > 0) last = &season;
  return last;
}

void BaseGameEventDataWrapper::SaveUnrewardedScore() {
  SeasonData* season = GetUnrewardedSeason();
  // Without a loaded score nothing is written, so the stored value is not overwritten by a zero.
  if (season && sScore) season->Score = sScore->Value();
}

void BaseGameEventDataWrapper::LoadUnrewardedScore() {
  const SeasonData* season = GetUnrewardedSeason();
  // With no unrewarded season the score becomes 0 rather than staying unset, so GetScoreInfo works
  // after any load.
  sScore = SDouble(season ? season->Score : 0);
}

bool BaseGameEventDataWrapper::IsEnoughScoreForRewardPlanet() {
  auto* seasons = GetSeasonDatas();
  if (!seasons || seasons->empty()) return false;
  const ISeasonManager* manager = GameEventSystem::GetSeasonManager(GetTypeGameEvent());
  const SeasonInfo* actual = manager ? manager->GetActualSeason() : nullptr;
  // Without an actual season the answer is no, even if an earlier season reached the score.
  if (!actual) return false;
  for (const SeasonData& season : *seasons) {
    if (season.Score < RewardPlanetScore) continue;
    // The actual season counts only once finished; another season that reached RewardPlanetScore
    // counts at once. Seasons are judged one by one, and their scores are not added up.
    if (season.IdSeason == actual->Id && !actual->IsFinished()) continue;
    return true;
  }
  return false;
}
