#pragma once

#include <memory>
#include <utility>

#include "core/data/PlanetLevelData.h"
#include "engine/core/Event.h"

class PlanetProgressDataWrapper;

// One planet's level. Holds the record and its events until the level rules are written.
class PlanetLevelDataWrapper {
 public:
  PlanetLevelDataWrapper(std::shared_ptr<PlanetLevelData> record, PlanetProgressDataWrapper& progress)
      : planetLevelData(std::move(record)), progress(progress) {}

  engine::Event<int> LevelUpEvent;
  engine::Event<> ProgressChangedEvent;

  PlanetLevelData& GetData() { return *planetLevelData; }
  int GetLevel() const { return planetLevelData->Level; }

 private:
  std::shared_ptr<PlanetLevelData> planetLevelData;
  [[maybe_unused]] PlanetProgressDataWrapper& progress;
};
