/*
 * Works directly on one planet's saved board: lists of creatures, capsules, store boxes and
 * creature-pack boxes. Small templates search the lists of pointers by index or region and skip
 * null entries, while capsules are held by value and have a search of their own. Adding a creature
 * also moves player-wide counters, which can set off the chest tutorial event, before
 * OnNewCreature tells this planet's listeners.
 */
#include "core/planets/PlanetResourceDataWrapper.h"

#include <algorithm>

#include "core/PlayerDataState.h"
#include "core/wrappers/PlayerProgressDataWrapper.h"
#include "engine/services/Random.h"

namespace {

// Null when no item matches. The result holds its own share of the item, which therefore outlives
// its removal from the list.
template <class T>
std::shared_ptr<T> TakeByIndex(std::vector<std::shared_ptr<T>>& list, int index, bool withRemove) {
  std::shared_ptr<T> found;
  for (const auto& item : list)
    if (item && item->Index == index) {
      found = item;
      break;
    }
  if (withRemove) std::erase_if(list, [index](const std::shared_ptr<T>& item) { return item && item->Index == index; });
  return found;
}

// Copies the pointers, not the items: reordering the result leaves the board alone, but a change
// to an item reaches it.
template <class T>
std::vector<std::shared_ptr<T>> InRegion(const std::vector<std::shared_ptr<T>>& list, int idRegion) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& item : list)
    if (item && item->IdRegion == idRegion) out.push_back(item);
  return out;
}

template <class T>
int CountInRegion(const std::vector<std::shared_ptr<T>>& list, int idRegion) {
  return static_cast<int>(std::count_if(list.begin(), list.end(),
                                        [idRegion](const auto& item) { return item && item->IdRegion == idRegion; }));
}

// Callers return early on an empty list, so count is at least 1 here, and they use the result
// directly as a position.
int RandomIndex(std::size_t count) { return engine::Random::instance().range(0, static_cast<int>(count)); }

}  // namespace

void PlanetResourceDataWrapper::AddNewCreature(std::shared_ptr<CreatureItem> creture) {
  // Read before the move below, which leaves creture null. A null record is still stored, and its
  // -1 matches neither counter.
  const int id = creture ? creture->Id : -1;
  planetResourceData.Cretures.push_back(std::move(creture));
  if (PlayerDataState::DataProgress) {
    PlayerProgressData& progress = PlayerDataState::DataProgress->GetData();
    // Only id 6 moves the counter, because && stops at a false first test. Counting from 0, the
    // first creature 6 makes it 1, the second makes it 2 and sends the event, and later ones go
    // past 2 in silence.
    if (id == 6 && ++progress.LootboxUnlockCounter == 2) ChestTutorialDueEvent.invoke();
    if (id == 12) ++progress.CyborgsOpenedCounter;
  }
  // Reached even when no player progress is loaded, and after the counters have moved.
  if (OnNewCreature) OnNewCreature.invoke();
}

void PlanetResourceDataWrapper::RemoveCreature(const std::shared_ptr<CreatureItem>& creture) {
  auto& list = planetResourceData.Cretures;
  // Compares pointers and erases at most one entry; a record that is not on the board changes
  // nothing.
  auto it = std::find(list.begin(), list.end(), creture);
  if (it != list.end()) list.erase(it);
}

void PlanetResourceDataWrapper::RemoveAllCreaturesInRegion(int idRegion) {
  // Null entries stay, as they have no region to compare.
  std::erase_if(planetResourceData.Cretures,
                [idRegion](const auto& item) { return item && item->IdRegion == idRegion; });
}

std::vector<std::shared_ptr<CreatureItem>> PlanetResourceDataWrapper::GetCreaturesInRegion(int idRegion) const {
  return InRegion(planetResourceData.Cretures, idRegion);
}

int PlanetResourceDataWrapper::GetNumberOfCreaturesByRegion(int idRegion) const {
  return CountInRegion(planetResourceData.Cretures, idRegion);
}

int PlanetResourceDataWrapper::GetCountCreaturesById(int idCreture) const {
  const auto& list = planetResourceData.Cretures;
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [idCreture](const auto& item) { return item && item->Id == idCreture; }));
}

std::string PlanetResourceDataWrapper::GetListOfIdCreaturesInRegion(int idRegion) const {
  std::string text;
  // The region list has no null entries, so Id can be read without a check. Ids 3, 3 and 7 give "3
  // | 3 | 7"; an empty region gives an empty text.
  for (const auto& creature : GetCreaturesInRegion(idRegion)) {
    if (!text.empty()) text += " | ";
    text += std::to_string(creature->Id);
  }
  return text;
}

void PlanetResourceDataWrapper::AddNewCapsule(CapsuleItem capsule) {
  planetResourceData.Capsules.push_back(std::move(capsule));
}

CapsuleItem PlanetResourceDataWrapper::GetCapsule(int index, bool withRemove) {
  auto& list = planetResourceData.Capsules;
  CapsuleItem found;
  auto it = std::find_if(list.begin(), list.end(), [index](const CapsuleItem& item) { return item.Index == index; });
  // The copy has to be made before the erase below, which makes the iterator invalid.
  if (it != list.end()) found = *it;
  if (withRemove) std::erase_if(list, [index](const CapsuleItem& item) { return item.Index == index; });
  return found;
}

CapsuleItem PlanetResourceDataWrapper::GetRandomCapsuleItem() const {
  const auto& list = planetResourceData.Capsules;
  // Here a miss shows as Index -1, while a miss in GetCapsule gives Index 0, so the two need
  // different tests.
  if (list.empty()) return CapsuleItem{-1, nullptr};
  return list[static_cast<std::size_t>(RandomIndex(list.size()))];
}

void PlanetResourceDataWrapper::AddNewStoreBox(std::shared_ptr<StoreBoxItem> storeBoxItem) {
  planetResourceData.StoreBoxes.push_back(std::move(storeBoxItem));
}

// A miss gives null, unlike GetCapsule, which answers with a default record.
std::shared_ptr<StoreBoxItem> PlanetResourceDataWrapper::GetStoreBox(int index, bool withRemove) {
  return TakeByIndex(planetResourceData.StoreBoxes, index, withRemove);
}

std::shared_ptr<StoreBoxItem> PlanetResourceDataWrapper::GetRandomStoreBoxItem() const {
  const auto& list = planetResourceData.StoreBoxes;
  // An empty list gives a fresh record with Index -1 that is not put on the board, so callers test
  // Index rather than null to learn that there was no box.
  if (list.empty()) {
    auto none = std::make_shared<StoreBoxItem>();
    none->Index = -1;
    return none;
  }
  return list[static_cast<std::size_t>(RandomIndex(list.size()))];
}

std::vector<std::shared_ptr<StoreBoxItem>> PlanetResourceDataWrapper::GetStoreBoxesInRegion(int idRegion) const {
  return InRegion(planetResourceData.StoreBoxes, idRegion);
}

int PlanetResourceDataWrapper::GetCountStoreBoxesByRegion(int idRegion) const {
  return CountInRegion(planetResourceData.StoreBoxes, idRegion);
}

void PlanetResourceDataWrapper::AddCreaturesPackBox(std::shared_ptr<CreaturePackBoxElement> boxItem) {
  planetResourceData.CreaturePackBoxes.push_back(std::move(boxItem));
}

std::shared_ptr<CreaturePackBoxElement> PlanetResourceDataWrapper::GetCreaturesPackBox(int index, bool withRemove) {
  return TakeByIndex(planetResourceData.CreaturePackBoxes, index, withRemove);
}

std::shared_ptr<CreaturePackBoxElement> PlanetResourceDataWrapper::GetRandomCreaturePackBoxItem() const {
  const auto& list = planetResourceData.CreaturePackBoxes;
  // The same convention as GetRandomStoreBoxItem: Index -1 means that there was nothing to pick.
  if (list.empty()) {
    auto none = std::make_shared<CreaturePackBoxElement>();
    none->Index = -1;
    return none;
  }
  return list[static_cast<std::size_t>(RandomIndex(list.size()))];
}

std::vector<std::shared_ptr<CreaturePackBoxElement>> PlanetResourceDataWrapper::GetCreaturePackBoxesInRegion(
    int idRegion) const {
  return InRegion(planetResourceData.CreaturePackBoxes, idRegion);
}

int PlanetResourceDataWrapper::GetCountCreaturesPackBoxesByRegion(int idRegion) const {
  // Counts in place, without building the list that GetCreaturePackBoxesInRegion returns.
  return CountInRegion(planetResourceData.CreaturePackBoxes, idRegion);
}
