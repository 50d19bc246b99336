#pragma once

#include <string_view>
#include <vector>

#include "core/planets/ImprovementInfo.h"
#include "engine/json/Record.h"

// The improvements catalogue: levels, values and prices. Read from its data asset on first use; empty while the
// game ships none.
class ImprovementsDB {
 public:
  static constexpr std::string_view asset_type = "ImprovementsDB";

  static ImprovementsDB& Current();

  const std::vector<ImprovementInfo>& GetAllImprovements() const { return Improvements; }
  // Null for a kind the catalogue lacks.
  const ImprovementInfo* GetImprovement(TypeImprovement type) const;
  // The number of levels of that kind; 0 for a kind the catalogue lacks.
  int GetMaxLevel(int id) const;

  std::vector<ImprovementInfo> Improvements;
};
ENGINE_RECORD(ImprovementsDB, Improvements)
