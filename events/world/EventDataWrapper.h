#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/values/SDouble.h"
#include "core/values/SInt.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "events/framework/BaseGameEventDataWrapper.h"
#include "events/framework/WorldData.h"
#include "events/world/AmberPerSecond.h"
#include "events/world/EventStatisticDataWrapper.h"

// The rules of one event world's save record: amber, the season score, the board's eggs and creatures, the
// discovered levels, the amber box, restarts and new seasons. The balance and three counters live in obscured
// numbers while the game runs and go back into the record just before each save.
class EventDataWrapper : public BaseGameEventDataWrapper {
 public:
  static constexpr int MaxAmountOfFirstCreatures = 128;
  static constexpr int MaxAmountGameItemsOnPlanet = 16;
  static constexpr int CreatureLevels = 8;
  // Amber on a fresh board: a new season, a restart.
  static constexpr double SeasonStartAmber = 2000;
  static constexpr double RestartAmber = 3000;

  // The level just opened in the collection.
  engine::Event<int> OnNewEvolutionOfCreaturesEvent;
  // The amount added; 0 when a restart or a new season set the balance.
  engine::Event<double> OnAddAmbersEvent;
  engine::Event<double> OnRemoveAmbersEvent;
  // Eggs or creatures were laid, or the board was laid anew.
  engine::Event<> OnAmountGameItemsChangedEvent;
  // The board starts from the beginning: a restart or a new season.
  engine::Event<> OnEvolutionStartedAgainEvent;
  // Any world laid a new season, after the world's own events above.
  static inline engine::Event<> OnNewSeasonStartedEvent;

  explicit EventDataWrapper(WorldData& record);

  std::vector<SeasonData>* GetSeasonDatas() override { return data ? &data->SeasonsData : nullptr; }
  TypeGameEvent GetTypeGameEvent() const override { return type; }
  void PreSavingProcess() override;
  void Disposing() override;
  bool HasAnyData() override { return data && !data->SeasonsData.empty(); }
  bool CanContinue() const override { return true; }
  // Null once disposed.
  WorldData* GetData() { return data; }
  const WorldTraits& Traits() const { return *traits; }

  // Amber.
  double Amber() const { return sAmber ? sAmber->Value() : 0; }
  // Amounts not above 0 change nothing; the bonus flag has no effect.
  void AddAmber(double amberAmount, bool withBonus);
  void AddAmber(double getAmberInAmberBox) override { AddAmber(getAmberInAmberBox, false); }
  // False, nothing changed, for an amount not above 0 or above the balance.
  bool RemoveAmber(double amberAmount);
  bool IsEnoughtAmbersForRemove(double count) const { return count <= Amber(); }

  // Score: each gain grows by the restart bonus of the moment; listeners hear the amount gained.
  void AddScore(double score);
  void X2Score() { AddScore(GetScoreInfo()); }
  // The season score reaches the reward planet (a lower bar in the world's short first season).
  bool CanGetRewardPlanet() const;

  // Board items. The new egg gets an index no egg in the list has; returns it.
  int AddNewEgg(WorldEggItem egg);
  // Drops every egg record of that index; raises nothing.
  void RemoveEgg(int indexEgg);
  std::vector<WorldEggItem>* GetEggs() { return data ? &data->Eggs : nullptr; }
  void AddNewCreature(std::shared_ptr<WorldCreatureItem> creature);
  // Drops that record; the rate is recounted by the next addition.
  void RemoveCreature(const std::shared_ptr<WorldCreatureItem>& creature);
  std::vector<std::shared_ptr<WorldCreatureItem>>* GetCreatures() { return data ? &data->Creatures : nullptr; }
  int GetCountCreatures(int idCreature) const;
  int GetAmountGameItems() const;
  bool CanCreateItem() const { return GetAmountGameItems() < MaxAmountGameItemsOnPlanet; }
  void AddAmountOfFirstCreatures();
  int GetAmountOfFirstCreatures() const { return sAmountOfFirstRaptros ? sAmountOfFirstRaptros->Value() : 0; }
  bool IsAmountOfBoughtFirstCreaturesMax() const { return GetAmountOfFirstCreatures() >= MaxAmountOfFirstCreatures; }
  int AmountOfBoughtEggs() const { return sAmountOfBoughtEggs ? sAmountOfBoughtEggs->Value() : 0; }
  void AddABoughtOfEgg();

  // Collection and completion.
  WorldCollectionItem* GetCreatureFromCollection(int id);
  bool IsCreatureInCollection(int id) { return GetCreatureFromCollection(id) != nullptr; }
  // Opens the level (new or closed entry): event, completion check, then (id + 1) x 100 score.
  void TryAddCreatureToCollection(int id);
  int GetAmountCreaturesInCollection() const;
  bool IsComplited() const override { return GetAmountCreaturesInCollection() == CreatureLevels; }
  // Every level discovered and the last one open on this board.
  bool IsEvolutionOnPlanetFinished() const;
  int GetTimesOfCompletion() const override { return data ? data->AmountOfCompletion : 0; }

  // The amber box.
  double GetTimeOfWorkingAmberBox() const override { return data ? data->TimeOfWorkingAmberBox : 0; }
  static double GetMaxWorkingTimeAmberBox();
  // Times not above 0 change nothing; the box holds at most its maximum.
  void AddTimeOfWorkingAmberBox(double time);
  double GetAmberInAmberBox() const override { return data ? data->AmberInAmberBox : 0; }
  void AddAmberInAmberBox(double amber);
  void UseX2() override;
  bool IsX2Used() const override { return data && data->X2IsUsed; }
  void ClearAmberBox();
  void ClearOnlyAmberInAmberBox();

  // Flags of the record.
  bool IsFirstSeenEventPopup() const { return data && data->IsFirstSeenEventPopup; }
  void SetFirstSeenEventPopup(bool value);
  bool IsFirstTimeOfOpeninigEventPlanet() const { return data && data->IsFirstOpenEventPlanet; }
  void SetFirstTimeOfOpeninigEventPlanet(bool value);
  bool IsEventEndsSoonPopup() const { return data && data->IsEventEndsSoonPopup; }
  void SetEventEndsSoonPopup(bool value);
  bool IsShowCompliteEvolutionPopup() const { return data && data->IsShowCompliteEvolutionPopup; }
  void SetShowCompliteEvolutionPopup(bool value);

  // Seasons, restarts and ranks.
  void StartNewSeason(const SeasonInfo& seasonInfoData) override;
  // The player lays the board anew within the season: one more restart, 3000 amber.
  void RebuildPlanet();
  // A fresh board of two eggs; amber, score, restarts and seasons stay.
  void ResetPlanet();
  int GetAmountOfRestartsEvent() const { return sAmountOfRestarts ? sAmountOfRestarts->Value() : 0; }
  // The best place over the rewarded seasons; -1 with none.
  int GetMaxRank() const;
  // The ranks within both bounds, in list order; [-1] with no seasons.
  std::vector<int> GetRanksRange(int minRank, int maxRank) const;
  // Debug: the whole evolution at once, one top creature at a random board point.
  void FastComplite();

  AmberPerSecond* GetAmberPerSecond() { return amberPerSecond.get(); }
  double GetAmberPerSecondValue() const { return amberPerSecond ? amberPerSecond->Value() : 0; }
  IEventStatiscticSetter* GetStatiscticDataSetter() { return statisticData.get(); }
  IEventStatiscticGetter* GetStatiscticDataGetter() { return statisticData.get(); }
  EventStatisticDataWrapper* GetStatiscticData() { return statisticData.get(); }

 private:
  void LayEgg();

  WorldData* data;
  const WorldTraits* traits;
  TypeGameEvent type;
  std::unique_ptr<AmberPerSecond> amberPerSecond;
  std::optional<SDouble> sAmber;
  std::optional<SInt> sAmountOfRestarts;
  std::optional<SInt> sAmountOfBoughtEggs;
  std::optional<SInt> sAmountOfFirstRaptros;
  std::unique_ptr<EventStatisticDataWrapper> statisticData;

  static inline const bool joinedProcessState =
      engine::ProcessState::join("EventDataWrapper", [] { OnNewSeasonStartedEvent.clear(); });
};
