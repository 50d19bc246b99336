#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Cat;
class CatController;
class CapsuleController;
class CreaturePackBoxController;
class StoreBoxesController;
class PlanetItemWrapper;
struct CreatureItem;

// The one factory of what lies on a planet's board: every new capsule, creature, store box and creature-pack
// box is saved into the planet's field first, and shown only when it belongs to what is on screen. What was saved
// meanwhile is shown when its region is next laid out. Stateless besides the pools it shows things with.
class CreateGameItemsLogic {
 public:
  CreateGameItemsLogic(CatController* catController, CapsuleController* capsuleController,
                       StoreBoxesController* storeBoxesController = nullptr,
                       CreaturePackBoxController* creaturePackBoxController = nullptr);

  // Region 0 of the current planet has room; on the first planet creature 1 must be opened too.
  bool CanCreateCapsule() const;
  void CreateNewCapsule();
  void CreateNewCapsuleAtRegion(int index);
  void LoadCreatedCapsules();
  void LoadCreatedCapsulesAtRegion(int regionIndex);

  // Without the hand-over a region-0 capsule record opens whatever region is on screen (the auto-burst's).
  void CreateCatFromCapsule(PlanetItemWrapper* planet, int indexCapsule, engine::Vector3 capsulePosition,
                            bool handOverToRegion = true);
  void CreateCatFromCapsuleAtRegion(PlanetItemWrapper* planet, int indexRegion, int indexCapsule,
                                    engine::Vector3 capsulePosition);
  // planetId -1: the active planet. The shown creature, or null when it is only saved.
  Cat* CreateCat(int idNewCat, engine::Vector3 position, bool willShowLight, bool isFromBox, int planetId);
  void CreateCatFromStoreBox(int indexStoreBox);
  void CreateCatFromCreaturePackBox(int indexBox);
  void CreateStoreBox(int idNewCat, bool premium);
  void CreateCreaturePackBox(int idNewCat);

  // A free grid point at z 0.
  static engine::Vector3 FreePosition();

 private:
  static bool IsChangingRegion();
  // A store box or creature-pack box taken off the field opens into its creature.
  template <class Box>
  void CreateCatFromBox(const std::shared_ptr<Box>& box);

  engine::Handle<CatController> catController;
  engine::Handle<CapsuleController> capsuleController;
  engine::Handle<StoreBoxesController> storeBoxesController;
  engine::Handle<CreaturePackBoxController> creaturePackBoxController;
};
