#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/CreatureCollectionItem.h"
#include "core/data/TypeRace.h"

// Every creature the player has ever opened, one entry per creature level and race, in opening order: the most
// recently opened or re-opened entry is last.
class CreatureCollectionWrapper {
 public:
  using Items = std::vector<std::shared_ptr<CreatureCollectionItem>>;

  explicit CreatureCollectionWrapper(Items& creatureCollectionList);

  // Adds a new entry, or moves an existing one last keeping its reward flag.
  void TryAddCreatureToCollection(int32_t idCreature, TypeRace typeRace, bool hasReward);
  bool IsCreatureInCollection(int32_t idCreature, TypeRace typeRace) const;
  void ReplaceCreatureInCollection(int32_t idCreature, TypeRace typeRace);
  // The first entry of this id and race, or null.
  std::shared_ptr<CreatureCollectionItem> GetCollectionItem(int32_t id, TypeRace race) const;
  // A copy: changing it leaves the collection as it is.
  Items GetCreatureCollectionItems() const { return *list; }
  int32_t GetNumberOfCreaturesInColletion() const { return static_cast<int32_t>(list->size()); }

 private:
  Items::iterator Find(int32_t id, TypeRace race) const;

  Items* list;
};
