#include "core/planets/ImprovementDataItemWrapper.h"

#include "core/planets/ImprovementsDB.h"

const ImprovementLevelInfo* ImprovementDataItemWrapper::GetCurrentLevelInfo() {
  const ImprovementsDB& db = ImprovementsDB::Current();
  if (const ImprovementLevelInfo* info = db.GetImprovementLevelInfo(typeImprovement, Level())) return info;
  // A negative level can only come from a damaged save: start it again from the bottom.
  HardSetLevel(Level() < 0 ? 0 : db.GetMaxLevel(typeImprovement));
  return db.GetImprovementLevelInfo(typeImprovement, Level());
}

const ImprovementLevelInfo* ImprovementDataItemWrapper::GetNextLevelInfo() const {
  return ImprovementsDB::Current().GetImprovementLevelInfo(typeImprovement, Level() + 1);
}

const ImprovementLevelInfo* ImprovementDataItemWrapper::GetLevelInfoToBuy() {
  return IsBoughtForUsing() ? GetNextLevelInfo() : GetCurrentLevelInfo();
}
