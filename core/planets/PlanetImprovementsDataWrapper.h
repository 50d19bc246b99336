#pragma once

#include <memory>
#include <vector>

#include "core/data/ImprovementData.h"
#include "core/planets/ImprovementDataItemWrapper.h"

// A planet's improvement records; a record is made the first time its kind is asked for.
class PlanetImprovementsDataWrapper {
 public:
  explicit PlanetImprovementsDataWrapper(std::vector<std::shared_ptr<ImprovementData>>& improvements)
      : improvements(improvements) {}

  // The same wrapper for a kind for as long as this wrapper lives. The capsule-speed improvement counts as owned
  // on every planet.
  ImprovementDataItemWrapper* GetImprovementData(TypeImprovement typeImprovement);
  ImprovementDataItemWrapper* GetImprovementDataFromCash(TypeImprovement typeImprovement) const;
  std::shared_ptr<ImprovementData> CreateImprovementData(TypeImprovement typeImprovement);
  int NumberOfImprovementsThatHaveMaxLevel() const;

 private:
  std::vector<std::shared_ptr<ImprovementData>>& improvements;
  std::vector<std::unique_ptr<ImprovementDataItemWrapper>> improvementsCash;  // in the order first asked for
};
