#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/PlanetResourceData.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// The saved board of one planet: creatures, first-region capsules, store boxes and creature-pack boxes.
// Lookups by index answer the first match; removing takes every match, so duplicate indexes go together.
class PlanetResourceDataWrapper {
 public:
  explicit PlanetResourceDataWrapper(PlanetResourceData& record) : planetResourceData(record) {}

  engine::Event<> OnNewCreature;
  // The second creature 6 appeared: the story's chest step is due; the tutorial above core hears it.
  static inline engine::Event<> ChestTutorialDueEvent;

  PlanetResourceData& GetData() { return planetResourceData; }

  void AddNewCreature(std::shared_ptr<CreatureItem> creture);
  // Removes that very record; an equal copy is not it.
  void RemoveCreature(const std::shared_ptr<CreatureItem>& creture);
  void RemoveAllCreaturesInRegion(int idRegion);
  std::vector<std::shared_ptr<CreatureItem>> GetCreaturesInRegion(int idRegion) const;
  int GetNumberOfCreaturesByRegion(int idRegion) const;
  int GetCountCreaturesById(int idCreture) const;
  std::string GetListOfIdCreaturesInRegion(int idRegion) const;

  void AddNewCapsule(CapsuleItem capsule);
  // A default record (Index 0) when there is none.
  CapsuleItem GetCapsule(int index, bool withRemove = false);
  std::vector<CapsuleItem> GetCapsulesArray() const { return planetResourceData.Capsules; }
  // Index -1 when the list is empty.
  CapsuleItem GetRandomCapsuleItem() const;
  int GetCountCapsules() const { return static_cast<int>(planetResourceData.Capsules.size()); }

  void AddNewStoreBox(std::shared_ptr<StoreBoxItem> storeBoxItem);
  std::shared_ptr<StoreBoxItem> GetStoreBox(int index, bool withRemove = false);
  std::vector<std::shared_ptr<StoreBoxItem>> GetStoreBoxArray() const { return planetResourceData.StoreBoxes; }
  std::shared_ptr<StoreBoxItem> GetRandomStoreBoxItem() const;
  int GetCountStoreBox() const { return static_cast<int>(planetResourceData.StoreBoxes.size()); }
  std::vector<std::shared_ptr<StoreBoxItem>> GetStoreBoxesInRegion(int idRegion) const;
  int GetCountStoreBoxesByRegion(int idRegion) const;

  void AddCreaturesPackBox(std::shared_ptr<CreaturePackBoxElement> boxItem);
  std::shared_ptr<CreaturePackBoxElement> GetCreaturesPackBox(int index, bool withRemove = false);
  std::vector<std::shared_ptr<CreaturePackBoxElement>> GetCreaturePackBoxArray() const {
    return planetResourceData.CreaturePackBoxes;
  }
  std::shared_ptr<CreaturePackBoxElement> GetRandomCreaturePackBoxItem() const;
  int GetCountCreaturePackBoxBox() const { return static_cast<int>(planetResourceData.CreaturePackBoxes.size()); }
  std::vector<std::shared_ptr<CreaturePackBoxElement>> GetCreaturePackBoxesInRegion(int idRegion) const;
  int GetCountCreaturesPackBoxesByRegion(int idRegion) const;

  bool HasBoughtChest() const { return planetResourceData.HasBoughtChest; }
  void SetBoughtChest(bool hasChest) { planetResourceData.HasBoughtChest = hasChest; }

  void Unsubscribe() {}

 private:
  PlanetResourceData& planetResourceData;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("PlanetResourceDataWrapper", [] { ChestTutorialDueEvent.clear(); });
};
