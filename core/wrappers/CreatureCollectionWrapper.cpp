#include "core/wrappers/CreatureCollectionWrapper.h"

#include <algorithm>

CreatureCollectionWrapper::CreatureCollectionWrapper(Items& creatureCollectionList) : list(&creatureCollectionList) {
  std::erase(*list, nullptr);
  // Creatures from 18 up of these two races belong to the biomass race.
  for (auto& item : *list)
    if (item->IdCreature >= 18 && (item->Race == TypeRace::Simple || item->Race == TypeRace::Hybrids))
      item->Race = TypeRace::Biomass;
}

CreatureCollectionWrapper::Items::iterator CreatureCollectionWrapper::Find(int32_t id, TypeRace race) const {
  return std::find_if(list->begin(), list->end(),
                      [id, race](const auto& item) { return item->IdCreature == id && item->Race == race; });
}

void CreatureCollectionWrapper::TryAddCreatureToCollection(int32_t idCreature, TypeRace typeRace, bool hasReward) {
  if (IsCreatureInCollection(idCreature, typeRace)) {
    ReplaceCreatureInCollection(idCreature, typeRace);
    return;
  }
  list->push_back(std::make_shared<CreatureCollectionItem>(idCreature, typeRace, hasReward));
}

bool CreatureCollectionWrapper::IsCreatureInCollection(int32_t idCreature, TypeRace typeRace) const {
  return Find(idCreature, typeRace) != list->end();
}

void CreatureCollectionWrapper::ReplaceCreatureInCollection(int32_t idCreature, TypeRace typeRace) {
  auto found = Find(idCreature, typeRace);
  if (found == list->end()) return;
  std::rotate(found, found + 1, list->end());
}

std::shared_ptr<CreatureCollectionItem> CreatureCollectionWrapper::GetCollectionItem(int32_t id, TypeRace race) const {
  auto found = Find(id, race);
  return found == list->end() ? nullptr : *found;
}
