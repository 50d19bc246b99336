#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class CapsuleBurst;
class CreaturePackBox;
struct CreaturePackBoxElement;
namespace engine {
class Transform;
}

// The creature-pack boxes on the board: made on demand and pooled, with a burst where one opens.
class CreaturePackBoxController : public engine::Component {
  ENGINE_COMPONENT(CreaturePackBoxController, "CreaturePackBoxController")

 public:
  // A box was opened and went back to the pool: its index.
  engine::Event<int> BoxOpenedEvent;

  engine::Handle<engine::Transform> сreaturePackBoxParent;

  void SendStoreBoxesController(const CreaturePackBoxElement& element);
  CreaturePackBox* GetBox();
  void OpenBox(CreaturePackBox* box);
  void HideStoreBox(float timeHidding);
  void DeactivateAllBoxes();
  void DestroyBox(CreaturePackBox* box);

  std::size_t PooledCount() const { return poolСreaturePackBoxes.size(); }
  std::vector<CreaturePackBox*> GetActiveBoxes() const;
  std::size_t BurstCount() const { return poolCreaturePackBoxBurstParticles.size(); }

 private:
  CreaturePackBox* MakeBox();
  engine::Transform* Parent();

  std::vector<engine::Handle<CreaturePackBox>> poolСreaturePackBoxes;
  std::vector<engine::Handle<CreaturePackBox>> activeСreaturePackBoxes;
  std::vector<engine::Handle<CapsuleBurst>> poolCreaturePackBoxBurstParticles;
};
