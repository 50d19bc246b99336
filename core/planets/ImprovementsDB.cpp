#include "core/planets/ImprovementsDB.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

ImprovementsDB& ImprovementsDB::Current() {
  // ProcessState: read once from the shipped data; a test that changes it puts it back.
  static ImprovementsDB db = [] {
    if (auto loaded = engine::Resources::first<ImprovementsDB>()) return *loaded;
    // Every lookup then answers "no level": nothing can be bought, but the saves stay as they are.
    engine::Log::error("ImprovementsDB: no improvements catalogue asset");
    return ImprovementsDB{};
  }();
  return db;
}

const ImprovementInfo* ImprovementsDB::GetImprovement(TypeImprovement type) const {
  for (const auto& info : AllImprovements)
    if (info.Type == type) return &info;
  return nullptr;
}

const ImprovementLevelInfo* ImprovementsDB::GetImprovementLevelInfo(TypeImprovement type, int level) const {
  const ImprovementInfo* info = GetImprovement(type);
  if (!info || level < 0 || static_cast<std::size_t>(level) >= info->InfoLevels.size()) return nullptr;
  return &info->InfoLevels[static_cast<std::size_t>(level)];
}

int ImprovementsDB::GetMaxLevel(TypeImprovement type) const {
  const ImprovementInfo* info = GetImprovement(type);
  if (!info || info->InfoLevels.empty()) return 0;
  return static_cast<int>(info->InfoLevels.size()) - 1;
}

int ImprovementsDB::FindLevelByValue(TypeImprovement type, double value) const {
  const ImprovementInfo* info = GetImprovement(type);
  if (!info) return 0;
  for (std::size_t level = 0; level < info->InfoLevels.size(); ++level)
    if (static_cast<double>(info->InfoLevels[level].Value) >= value) return static_cast<int>(level);
  return 0;
}
