#include "core/wrappers/CreatureCollectionWrapper.h"

#include <algorithm>

#include "core/PlayerDataState.h"
#include "core/wrappers/PlayerAchievementDataWrapper.h"

namespace {

bool Matches(const CreatureCollectionItem& item, int32_t id, TypeRace race) {
  return item.IdCreature == id && item.Race == race;
}

}  // namespace

CreatureCollectionWrapper::CreatureCollectionWrapper(Items& creatureCollectionList) : list(&creatureCollectionList) {
  Repair();
}

void CreatureCollectionWrapper::Repair() {
  // A null entry in a hand-edited save would break every lookup.
  std::erase(*list, nullptr);
  // Creatures from 18 up of these two races were saved before biomass had a race of its own.
  for (auto& item : *list)
    if (item->IdCreature >= 18 && (item->Race == TypeRace::Simple || item->Race == TypeRace::Hybrids))
      item->Race = TypeRace::Biomass;
  // The move can meet an entry that was already saved as biomass: one creature must count once, so the first
  // entry (the one every lookup answers) stays and later copies go.
  for (auto it = list->begin(); it != list->end(); ++it) {
    const CreatureCollectionItem& kept = **it;
    list->erase(std::remove_if(std::next(it), list->end(),
                               [&kept](const auto& other) { return Matches(*other, kept.IdCreature, kept.Race); }),
                list->end());
  }
}

CreatureCollectionWrapper::Items::iterator CreatureCollectionWrapper::Find(int32_t id, TypeRace race) const {
  return std::find_if(list->begin(), list->end(), [id, race](const auto& item) { return Matches(*item, id, race); });
}

void CreatureCollectionWrapper::TryAddCreatureToCollection(int32_t idCreature, TypeRace typeRace, bool hasReward) {
  if (!list) return;
  if (IsCreatureInCollection(idCreature, typeRace)) {
    ReplaceCreatureInCollection(idCreature, typeRace);
    return;
  }
  list->push_back(std::make_shared<CreatureCollectionItem>(idCreature, typeRace, hasReward));
  // Early in the start-up the achievements wrapper is not made yet; it counts the collection at game start.
  if (PlayerDataState::DataAchievement) PlayerDataState::DataAchievement->CreatureCollectionRefresh();
}

bool CreatureCollectionWrapper::IsCreatureInCollection(int32_t idCreature, TypeRace typeRace) const {
  return list && Find(idCreature, typeRace) != list->end();
}

void CreatureCollectionWrapper::ReplaceCreatureInCollection(int32_t idCreature, TypeRace typeRace) {
  if (!list) return;
  auto found = Find(idCreature, typeRace);
  if (found == list->end()) return;
  std::rotate(found, found + 1, list->end());
}

std::shared_ptr<CreatureCollectionItem> CreatureCollectionWrapper::GetCollectionItem(int32_t id, TypeRace race) const {
  if (!list) return nullptr;
  auto found = Find(id, race);
  return found == list->end() ? nullptr : *found;
}

CreatureCollectionWrapper::Items CreatureCollectionWrapper::GetCreatureCollectionItems() const {
  return list ? *list : Items{};
}

int32_t CreatureCollectionWrapper::GetNumberOfCreaturesInColletion() const {
  return list ? static_cast<int32_t>(list->size()) : 0;
}
