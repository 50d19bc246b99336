#pragma once

#include <optional>
#include <vector>

#include "core/values/SDouble.h"
#include "engine/core/Event.h"
#include "events/framework/SeasonData.h"
#include "events/framework/SeasonInfo.h"
#include "events/traits/TypeGameEvent.h"

// The season rules every world's save wrapper shares: the running season's score in memory and the lookups over
// the world's season results.
class BaseGameEventDataWrapper {
 public:
  static constexpr double RewardPlanetScore = 10000;

  virtual ~BaseGameEventDataWrapper() = default;

  // The score just added.
  engine::Event<double> OnScoreChangedEvent;

  // Drops the score, then lets the world let go of its record.
  void Dispose();
  // The running season's score; throws std::logic_error "sScore is null! Please load score data" when never loaded.
  double GetScoreInfo() const;
  // Every season's score as last saved.
  double GetScoresOfAllSeasons();
  // The first season not yet rewarded; null when none.
  SeasonData* GetUnrewardedSeason();
  SeasonData* GetSeasonData(int seasonId);
  // The last season with a score above 0; null when none.
  SeasonData* GetLastSeason();
  void SaveUnrewardedScore();
  void LoadUnrewardedScore();
  void SayScoreChanged(double value) { OnScoreChangedEvent.invoke(value); }
  // A season of 10000 or more that is not the actual season while that one runs.
  bool IsEnoughScoreForRewardPlanet();

  // Null when the world keeps no list.
  virtual std::vector<SeasonData>* GetSeasonDatas() = 0;
  virtual TypeGameEvent GetTypeGameEvent() const = 0;
  // Copies the world's live values into its record, just before a save.
  virtual void PreSavingProcess() = 0;
  virtual void Disposing() = 0;
  virtual bool HasAnyData() = 0;
  // The amber box: seconds filled while the game was away, the amber it holds, whether a video doubled it.
  virtual double GetTimeOfWorkingAmberBox() const = 0;
  virtual double GetAmberInAmberBox() const = 0;
  virtual bool IsX2Used() const = 0;
  virtual void UseX2() = 0;
  virtual int GetTimesOfCompletion() const = 0;
  virtual bool IsComplited() const = 0;
  virtual bool CanContinue() const = 0;
  // Starts the season's record and a fresh board; a season already recorded changes nothing.
  virtual void StartNewSeason(const SeasonInfo& seasonInfoData) = 0;
  // Pays amber from the amber box.
  virtual void AddAmber(double getAmberInAmberBox) = 0;

 protected:
  std::optional<SDouble> sScore;
};
