#pragma once

#include <vector>

#include "events/framework/BaseGameEventDataWrapper.h"
#include "events/world/WorldData.h"

// A world's save wrapper: for now the season lookups over the world's record; the world's own rules (amber,
// board, collection) come with the world module.
class EventDataWrapper : public BaseGameEventDataWrapper {
 public:
  explicit EventDataWrapper(WorldData& record) : data(&record) { LoadUnrewardedScore(); }

  std::vector<SeasonData>* GetSeasonDatas() override { return data ? &data->SeasonsData : nullptr; }
  TypeGameEvent GetTypeGameEvent() const override { return type; }
  void PreSavingProcess() override {}
  void Disposing() override { data = nullptr; }
  bool HasAnyData() override { return data && !data->SeasonsData.empty(); }

  // Null once disposed.
  WorldData* GetData() { return data; }

 private:
  WorldData* data;
  TypeGameEvent type = data->Traits ? data->Traits->Type : TypeGameEvent::WorldOfRaptors;
};
