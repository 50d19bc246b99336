#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/json/Record.h"
#include "events/framework/SeasonData.h"
#include "events/framework/WorldCollectionItem.h"
#include "events/framework/WorldCreatureItem.h"
#include "events/framework/WorldEggItem.h"
#include "events/framework/WorldStatisticData.h"
#include "events/traits/WorldTraits.h"

// Everything one event world keeps between runs, inside the event save. The four worlds share the layout; four
// key names come from the world's traits.
struct WorldData {
  // Not saved: the world the record belongs to.
  const WorldTraits* Traits = nullptr;

  double Amber = 2000;
  int32_t AmountOfBoughtEggs = 0;
  int32_t AmountOfRestarts = 0;
  int32_t AmountOfBoughtFirstCreatures = 0;
  int32_t AmountOfCompletion = 0;
  WorldStatisticData StatisticData;
  WorldStatisticData GlobalStatisticData;
  std::vector<WorldEggItem> Eggs;
  // Shared, so a creature on the board keeps its own record while the list changes.
  std::vector<std::shared_ptr<WorldCreatureItem>> Creatures;
  std::vector<WorldCollectionItem> CreaturesCollectionList{WorldCollectionItem{0, true}};
  std::vector<SeasonData> SeasonsData;
  double TimeOfWorkingAmberBox = 0;
  double AmberInAmberBox = 0;
  bool X2IsUsed = false;
  bool IsFirstSeenEventPopup = false;
  bool IsFirstOpenEventPlanet = false;
  // Score of saves made before seasons existed.
  double Score = 0;
  bool IsShowCompliteEvolutionPopup = false;
  bool IsEventEndsSoonPopup = false;

  WorldData() = default;
  explicit WorldData(const WorldTraits& traits) : Traits(&traits) {
    StatisticData.Traits = &traits;
    GlobalStatisticData.Traits = &traits;
  }
};

template <class R, class V>
requires std::is_same_v<std::remove_const_t<R>, WorldData>
inline void engine_record_fields(R& record, V&& visit) {
  if (!record.Traits) throw std::logic_error("WorldData: a record without its world");
  visit("Amber", record.Amber);
  visit("AmountOfBoughtEggs", record.AmountOfBoughtEggs);
  visit("AmountOfRestarts", record.AmountOfRestarts);
  visit(record.Traits->FirstCreaturesKey, record.AmountOfBoughtFirstCreatures);
  visit("AmountOfCompletion", record.AmountOfCompletion);
  visit("StatisticData", record.StatisticData);
  visit("GlobalStatisticData", record.GlobalStatisticData);
  visit("Eggs", record.Eggs);
  visit(record.Traits->CreaturesKey, record.Creatures);
  visit(record.Traits->CollectionKey, record.CreaturesCollectionList);
  visit("SeasonsData", record.SeasonsData);
  visit("TimeOfWorkingAmberBox", record.TimeOfWorkingAmberBox);
  visit("AmberInAmberBox", record.AmberInAmberBox);
  visit("X2IsUsed", record.X2IsUsed);
  visit("IsFirstSeenEventPopup", record.IsFirstSeenEventPopup);
  visit("IsFirstOpenEventPlanet", record.IsFirstOpenEventPlanet);
  visit("Score", record.Score);
  visit("IsShowCompliteEvolutionPopup", record.IsShowCompliteEvolutionPopup);
  visit("IsEventEndsSoonPopup", record.IsEventEndsSoonPopup);
}
ENGINE_RECORD_JSON_(WorldData)
