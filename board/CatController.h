#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

class Cat;
struct CreatureItem;
namespace engine {
class Transform;
}

// The creatures on the board: a pool of creature objects, the merge partner a creature asks for, and the merge
// itself, which saves the merged creature at its start and shows it, with a cloud and a spark that flies to the
// merge bar, when the pair has met.
class CatController : public engine::Component {
  ENGINE_COMPONENT(CatController, "CatController")

 public:
  static constexpr int NumberOfCatsAtStart = 10;
  // Candidates this close in squared distance count as equally near: the first in play order wins.
  static constexpr float TieTolerance = 0.01f;
  static constexpr float SparkSeconds = 0.7f;

  // Raised after every merge made by hand, with the running merge count.
  static inline engine::Event<int32_t> CatsMergedEvent;
  // A creature object was taken up, or a creature was made without one.
  engine::Event<> CreatedNewCatEvent;
  engine::Event<> CreatureIsRemovedEvent;
  // The creature a hand merge made is on the board; the upgrade offers follow it.
  static inline engine::Event<Cat*> MergedCreatureShownEvent;

  engine::Handle<engine::Transform> catsParent;
  int numberOfCats = NumberOfCatsAtStart;

  void Init();
  Cat* CreateCat();
  // Null, with the record left as it is, for a creature the database lacks (a damaged save).
  Cat* ShowCreature(const std::shared_ptr<CreatureItem>& creatureItem, bool withPlaySound, bool spawnDiamond);
  Cat* GetCat();
  void CreatureWasCreated() { CreatedNewCatEvent.invoke(); }
  void KillCat(Cat* cat);
  void HardKillCat(Cat* cat) { KillCat(cat); }
  // Every creature fades out over `timeHiding` and goes back to the pool.
  void HideAllCat(float timeHiding);
  // Every creature goes back to the pool at once.
  void DeactivateAllCats();
  std::vector<Cat*> GetAllActiveCats() const;
  std::vector<Cat*> GetActiveCats() const { return GetAllActiveCats(); }
  void StartLightingActiveCats();
  Cat* FindPairForCat(Cat* whoAsks);
  void GetPairForMerge(Cat*& cat1, Cat*& cat2);
  void MergeStartHandler(Cat* catFirst, Cat* catSecond, engine::Vector3 position);

  int32_t CountMergedCats() const { return countMergedCats; }
  int PooledCats() const { return static_cast<int>(poolCats.size()); }

  void on_destroy() override;

 private:
  void MergeEnd(const std::shared_ptr<CreatureItem>& merged, engine::Handle<Cat> first, engine::Handle<Cat> second);
  void HideOne(Cat* cat, float time, bool withAnim);

  std::vector<engine::Handle<Cat>> poolCats;
  std::vector<engine::Handle<Cat>> activeCats;
  int32_t countMergedCats = 0;
  bool inited = false;

  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("CatController", [] {
    CatsMergedEvent.clear();
    MergedCreatureShownEvent.clear();
  });
};
