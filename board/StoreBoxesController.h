#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class StoreBox;
struct StoreBoxItem;
namespace engine {
class Transform;
}

// The pools of store boxes, normal and premium, and the boxes on the board. Ten of each kind are made when the
// board starts, so showing a region full of bought creatures makes nothing.
class StoreBoxesController : public engine::Component {
  ENGINE_COMPONENT(StoreBoxesController, "StoreBoxesController")

 public:
  // A box was taken from a pool for the board.
  engine::Event<engine::Transform*> StoreBoxAddedEvent;
  // A box was opened and went back to its pool: its index.
  engine::Event<int> StoreBoxOpenedEvent;

  engine::Handle<engine::Transform> storeBoxParent;
  int numberOfStoreBox = 10;

  void Init();
  void SendStoreBoxesController(const StoreBoxItem& storeBoxItem);
  StoreBox* GetStoreBox(bool premium);
  void OpenStoreBox(StoreBox* storeBox);
  // Fades every box on the board; they go back to their pools once the last fade has ended.
  void HideStoreBox(float timeHidding);
  void DeactivateAllStoreBoxes();
  void DestroyStoreBox(StoreBox* storeBox);

  // For tests: the pools as they stand.
  std::size_t PooledCount(bool premium) const { return (premium ? poolPremiumBoxes : poolStoreBoxes).size(); }
  std::vector<StoreBox*> GetActiveStoreBoxes() const;

 private:
  StoreBox* MakeBox(bool premium);

  std::vector<engine::Handle<StoreBox>> poolStoreBoxes;
  std::vector<engine::Handle<StoreBox>> poolPremiumBoxes;
  std::vector<engine::Handle<StoreBox>> activeStoreBoxes;
};
