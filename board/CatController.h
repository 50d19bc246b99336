#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

class Cat;
struct CreatureItem;
namespace engine {
class Transform;
}

// The creatures on the board: it shows a saved creature as a creature object and takes them off again. For now a
// creature is its picture at its scale; merging, lights and behaviours come with the full creature.
class CatController : public engine::Component {
  ENGINE_COMPONENT(CatController, "CatController")

 public:
  // Raised after every merge made by hand, with the running merge count.
  static inline engine::Event<int32_t> CatsMergedEvent;
  // A creature object was shown for a new creature.
  engine::Event<> CreatedNewCatEvent;

  engine::Handle<engine::Transform> catsParent;

  void Init();
  // Null, with the record left as it is, for a creature the database lacks (a damaged save).
  Cat* ShowCreature(const std::shared_ptr<CreatureItem>& creature, bool withPlaySound, bool spawnDiamond);
  // Every creature fades out over `time` and goes back to the pool.
  void HideCats(float time);
  void StartLightingActiveCats() {}
  std::vector<Cat*> GetActiveCats() const;

 private:
  Cat* GetCat();
  Cat* MakeCat();
  void ReturnCat(Cat* cat);

  std::vector<engine::Handle<Cat>> poolCats;
  std::vector<engine::Handle<Cat>> activeCats;

  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("CatController", [] { CatsMergedEvent.clear(); });
};
