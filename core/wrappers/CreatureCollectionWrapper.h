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

  // Repairs the race of creatures saved under the wrong one.
  explicit CreatureCollectionWrapper(Items& creatureCollectionList);
  CreatureCollectionWrapper(const CreatureCollectionWrapper&) = delete;
  CreatureCollectionWrapper& operator=(const CreatureCollectionWrapper&) = delete;

  // Adds a new entry and has the achievements count the collection again, or moves an existing one last keeping
  // its reward flag.
  void TryAddCreatureToCollection(int32_t idCreature, TypeRace typeRace, bool hasReward);
  bool IsCreatureInCollection(int32_t idCreature, TypeRace typeRace) const;
  // Moves the entry last; nothing when there is none.
  void ReplaceCreatureInCollection(int32_t idCreature, TypeRace typeRace);
  // The first entry of this id and race, or null.
  std::shared_ptr<CreatureCollectionItem> GetCollectionItem(int32_t id, TypeRace race) const;
  // A copy: changing it leaves the collection as it is.
  Items GetCreatureCollectionItems() const;
  int32_t GetNumberOfCreaturesInColletion() const;

  // Lets go of the list: afterwards the collection reads as empty and takes nothing.
  void Dispose() { list = nullptr; }

 private:
  void Repair();
  Items::iterator Find(int32_t id, TypeRace race) const;

  Items* list;
};
