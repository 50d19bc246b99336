#include "core/planets/ImprovementsDB.h"

#include "engine/resources/Resources.h"

ImprovementsDB& ImprovementsDB::Current() {
  static ImprovementsDB db = [] {
    if (auto loaded = engine::Resources::first<ImprovementsDB>()) return *loaded;
    return ImprovementsDB{};
  }();
  return db;
}

const ImprovementInfo* ImprovementsDB::GetImprovement(TypeImprovement type) const {
  for (const auto& info : Improvements)
    if (info.Type == type) return &info;
  return nullptr;
}

int ImprovementsDB::GetMaxLevel(int id) const {
  const ImprovementInfo* info = GetImprovement(static_cast<TypeImprovement>(id));
  return info ? static_cast<int>(info->InfoLevels.size()) : 0;
}
