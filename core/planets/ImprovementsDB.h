#pragma once

#include <string_view>
#include <vector>

#include "core/planets/ImprovementInfo.h"
#include "engine/json/Record.h"

// The improvements catalogue: for every kind its levels in order (level number = index), each with its value,
// its planet-0 price and its money. Read from its data asset on first use and kept for the process.
class ImprovementsDB {
 public:
  static constexpr std::string_view asset_type = "ImprovementsDB";

  static ImprovementsDB& Current();

  const std::vector<ImprovementInfo>& GetAllImprovements() const { return AllImprovements; }
  // The first entry of that kind; null for a kind the catalogue lacks.
  const ImprovementInfo* GetImprovement(TypeImprovement type) const;
  // Null past the last level, below level 0 and for a kind the catalogue lacks: callers read null as "the
  // maximum is reached".
  const ImprovementLevelInfo* GetImprovementLevelInfo(TypeImprovement type, int level) const;
  // The highest level index; 0 for a kind the catalogue lacks.
  int GetMaxLevel(TypeImprovement type) const;
  // The same by the saved record's id.
  int GetMaxLevel(int id) const { return GetMaxLevel(static_cast<TypeImprovement>(id)); }
  // The first level whose value is at least `value`; 0 when none is, or for a kind the catalogue lacks.
  int FindLevelByValue(TypeImprovement type, double value) const;

  std::vector<ImprovementInfo> AllImprovements;
};
ENGINE_RECORD(ImprovementsDB, AllImprovements)
