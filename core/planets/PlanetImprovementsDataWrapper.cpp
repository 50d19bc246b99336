/*
 * Finds improvement records by kind: first among the wrappers already made, then in the planet's
 * own list, and last by adding a new record to that list. List and wrapper share the record, so a
 * change made through the wrapper is a change to the planet's data.
 */
#include "core/planets/PlanetImprovementsDataWrapper.h"

#include "core/planets/ImprovementsDB.h"

ImprovementDataItemWrapper* PlanetImprovementsDataWrapper::GetImprovementData(TypeImprovement typeImprovement) {
  if (auto* cached = GetImprovementDataFromCash(typeImprovement)) return cached;
  std::shared_ptr<ImprovementData> record;
  for (const auto& item : improvements)
    if (item && item->id == static_cast<int32_t>(typeImprovement)) {
      record = item;
      break;
    }
  if (!record) record = CreateImprovementData(typeImprovement);
  if (typeImprovement == TypeImprovement::CreatingCapsuleTime) record->IsBoughtForUsing = true;
  // Each wrapper is allocated on its own, so pointers handed out earlier, such as the level
  // wrapper's merge scale, survive growth of this vector.
  improvementsCash.push_back(std::make_unique<ImprovementDataItemWrapper>(typeImprovement, record));
  return improvementsCash.back().get();
}

ImprovementDataItemWrapper* PlanetImprovementsDataWrapper::GetImprovementDataFromCash(
    TypeImprovement typeImprovement) const {
  for (const auto& wrapper : improvementsCash)
    if (wrapper->GetTypeImprovement() == typeImprovement) return wrapper.get();
  return nullptr;
}

std::shared_ptr<ImprovementData> PlanetImprovementsDataWrapper::CreateImprovementData(TypeImprovement typeImprovement) {
  auto record = std::make_shared<ImprovementData>(typeImprovement);
  improvements.push_back(record);
  return record;
}

int PlanetImprovementsDataWrapper::NumberOfImprovementsThatHaveMaxLevel() const {
  const ImprovementsDB& db = ImprovementsDB::Current();
  int count = 0;
  // Kinds that were never asked for may have no record and are then not counted.
  for (const auto& item : improvements)
    if (item && item->level >= db.GetMaxLevel(item->id)) ++count;
  return count;
}
