/*
 * Creates capsules and boxes and turns them into creatures, writing the saved record first and
 * showing the item second. New capsules and boxes are not sent to a controller during a region
 * switch; their records wait for a later lay-out. Opening one takes its record from the planet's
 * data, lets CreateCat add the creature's record and reports the quest progress. Region 0 capsules
 * live in the planet's resource data and those of other regions in its capsule data, which is why
 * the capsule methods come in pairs.
 */
#include "board/CreateGameItemsLogic.h"

#include <algorithm>

#include "board/BoardEvents.h"
#include "board/BoardServices.h"
#include "board/BoardState.h"
#include "board/CapsuleController.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CatGrid.h"
#include "board/CreaturePackBoxController.h"
#include "board/CreaturesDB.h"
#include "board/StoreBoxesController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/ImprovementsDB.h"
#include "core/planets/RegionItems.h"
#include "core/wrappers/QuestProgress.h"
#include "engine/core/Log.h"

namespace {
// Upper limit for the creature id that StartCatLevel gives: a level value of 9 still makes
// creature 6.
constexpr int kHighestStartCreature = 6;

int CreatureRegion(int idCreature) {
  CreaturesDB* db = CreaturesDB::Current();
  // An id outside the database or an empty slot in it also takes the fallback below: 13 gives
  // region 2, and a negative id gives 0.
  if (db && idCreature >= 0 && static_cast<std::size_t>(idCreature) < db->Creatures.size() &&
      db->Creatures[static_cast<std::size_t>(idCreature)])
    return db->Creatures[static_cast<std::size_t>(idCreature)]->IdRegion;
  // Without the database the id's own region: six creatures a region.
  return std::max(0, idCreature) / 6;
}

// How often a new creature is offered its upgrade at once: more often out of a bought box.
constexpr float kUpgradeChanceFromCapsule = 0.05f;
constexpr float kUpgradeChanceFromBox = 0.1f;

void TrackGotCreature() { QuestProgress::TrackProgressEvent.invoke(QuestType::GetCreatures, 1); }
}  // namespace

CreateGameItemsLogic::CreateGameItemsLogic(CatController* cats, CapsuleController* capsules,
                                           StoreBoxesController* storeBoxes, CreaturePackBoxController* packBoxes)
    : catController(cats),
      capsuleController(capsules),
      storeBoxesController(storeBoxes),
      creaturePackBoxController(packBoxes) {}

bool CreateGameItemsLogic::IsChangingRegion() { return BoardState::Current().IsChangingRegion(); }

engine::Vector3 CreateGameItemsLogic::FreePosition() {
  const engine::Vector2 p = CatGrid::GetRandomFreePosition();
  return {p.x, p.y, 0};
}

// On planet 0, while the first capsules come from the tutorial, the answer stays false until
// IsCreatureOpened(1, 0) holds. In all cases region 0 must have room. CreateNewCapsule does not
// repeat these tests, so ask here first.
bool CreateGameItemsLogic::CanCreateCapsule() const {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return false;
  const bool opened = PlayerData::DataPlanets->GetIdCurrentPlanet() != 0 ||
                      planet->PlanetProgressData->IsCreatureOpened(1, 0) || !BoardServices::FirstCapsulesFromTutorial();
  return opened && !RegionItems::IsFull(planet->GetData(), 0);
}

void CreateGameItemsLogic::CreateNewCapsule() {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !PlayerData::DataProgress) return;
  CapsuleItem capsule;
  // The same number goes into the record and to the controller, so that opening the capsule can
  // find its record again.
  capsule.Index = PlayerData::DataProgress->GetNextIndexCapsule();
  const engine::Vector3 position = FreePosition();
  capsule.Position = std::make_shared<MyVector3>(position);
  planet->PlanetResourceData->AddNewCapsule(capsule);
  // In another region or during a switch only the record is made; LoadCreatedCapsules shows it
  // when region 0 is laid out.
  if (planet->GetIdCurrentRegion() == 0 && !IsChangingRegion() && capsuleController)
    capsuleController->SendCapsule(capsule.Index, position, true);
}

// The argument is a region, not a capsule number. It is not compared with the region on screen
// before the capsule is sent, so the method expects the current one.
void CreateGameItemsLogic::CreateNewCapsuleAtRegion(int index) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !PlayerData::DataProgress) return;
  CapsuleItem capsule;
  capsule.Index = PlayerData::DataProgress->GetNextIndexCapsule();
  const engine::Vector3 position = FreePosition();
  capsule.Position = std::make_shared<MyVector3>(position);
  planet->PlanetCapsuleData->AddNewCapsule(index, capsule);
  if (!IsChangingRegion() && capsuleController) capsuleController->SendCapsule(capsule.Index, position, true);
}

namespace {
// Shows a list of saved capsules; those without a position get one and go to the end of the list with it.
void LayOut(std::vector<CapsuleItem>& capsules, CapsuleController* controller) {
  // Collected apart, because adding to the list inside the loop would invalidate the iteration
  // over it.
  std::vector<CapsuleItem> placedNow;
  for (CapsuleItem& capsule : capsules) {
    engine::Vector3 position;
    if (capsule.Position) {
      position = *capsule.Position;
    } else {
      position = CreateGameItemsLogic::FreePosition();
      // Only the copy gets the position; the original stays without one, which marks it for
      // removal below.
      CapsuleItem placed = capsule;
      placed.Position = std::make_shared<MyVector3>(position);
      placedNow.push_back(placed);
    }
    if (controller) controller->SendCapsule(capsule.Index, position, false);
  }
  if (placedNow.empty()) return;
  // Removes just the originals whose placed copies are appended next, so the count stays the same:
  // from A, B, C with only B unplaced the list becomes A, C, B.
  std::erase_if(capsules, [](const CapsuleItem& c) { return !c.Position; });
  capsules.insert(capsules.end(), placedNow.begin(), placedNow.end());
}
}  // namespace

void CreateGameItemsLogic::LoadCreatedCapsules() {
  PlanetItemWrapper* planet = CurrentPlanet();
  // Passes the saved list itself, so the positions given here stay in the planet's data.
  if (planet) LayOut(planet->GetData().PlanetResourceData.Capsules, capsuleController.get());
}

void CreateGameItemsLogic::LoadCreatedCapsulesAtRegion(int regionIndex) {
  PlanetItemWrapper* planet = CurrentPlanet();
  // A region without capsule data is left alone, and GetCapsules is not asked for it.
  if (!planet || !planet->PlanetCapsuleData->GetRegionData(regionIndex)) return;
  LayOut(planet->PlanetCapsuleData->GetCapsules(regionIndex), capsuleController.get());
}

// Opens a region 0 capsule unless handOverToRegion is set and another region is current. Without
// that flag the region 0 list is used whatever region is on screen.
void CreateGameItemsLogic::CreateCatFromCapsule(PlanetItemWrapper* planet, int indexCapsule,
                                                engine::Vector3 capsulePosition, bool handOverToRegion) {
  if (!planet) return;
  if (handOverToRegion && planet->GetIdCurrentRegion() != 0) {
    CreateCatFromCapsuleAtRegion(planet, planet->GetIdCurrentRegion(), indexCapsule, capsulePosition);
    return;
  }
  // Taken off the field; a capsule without a record still gives its creature where it was.
  const bool saved = std::any_of(planet->GetData().PlanetResourceData.Capsules.begin(),
                                 planet->GetData().PlanetResourceData.Capsules.end(),
                                 [indexCapsule](const CapsuleItem& c) { return c.Index == indexCapsule; });
  // The search above must come first, since this call takes the record off the list. The record's
  // own position wins; the caller's is used when there is no record or it has no position.
  CapsuleItem record = planet->PlanetResourceData->GetCapsule(indexCapsule, true);
  const engine::Vector3 position = saved && record.Position ? record.Position->ToVector3() : capsulePosition;
  int id = 0;
  ImprovementDataItemWrapper* start =
      planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::StartCatLevel);
  // Without a bought StartCatLevel, or without data for its level, the id stays 0.
  if (start && start->IsBoughtForUsing()) {
    if (const ImprovementLevelInfo* level =
            ImprovementsDB::Current().GetImprovementLevelInfo(TypeImprovement::StartCatLevel, start->Level()))
      id = std::min(static_cast<int>(level->Value), kHighestStartCreature);
  }
  // A null result means the creature is not on the board, so no upgrade is offered; the quest
  // still counts it.
  if (Cat* creature = CreateCat(id, position, false, false, planet->GetIdPlanet()))
    BoardEvents::CreatureMayBeUpgradedEvent.invoke(kUpgradeChanceFromCapsule, *creature);
  TrackGotCreature();
}

void CreateGameItemsLogic::CreateCatFromCapsuleAtRegion(PlanetItemWrapper* planet, int indexRegion, int indexCapsule,
                                                        engine::Vector3 capsulePosition) {
  if (!planet || !planet->PlanetCapsuleData->GetRegionData(indexRegion)) return;
  auto& capsules = planet->PlanetCapsuleData->GetCapsules(indexRegion);
  const bool saved = std::any_of(capsules.begin(), capsules.end(),
                                 [indexCapsule](const CapsuleItem& c) { return c.Index == indexCapsule; });
  CapsuleItem record = planet->PlanetCapsuleData->GetCapsule(indexRegion, indexCapsule, true);
  const engine::Vector3 position = saved && record.Position ? record.Position->ToVector3() : capsulePosition;
  // The region's first creature, at six a region: region 2 gives id 12. StartCatLevel plays no
  // part here and no upgrade is offered.
  CreateCat(indexRegion * 6, position, false, false, planet->GetIdPlanet());
  TrackGotCreature();
}

// A planetId of -1 stands for the current planet. The record is added before the decision to show
// it, so null can also mean a creature that is saved but not shown.
Cat* CreateGameItemsLogic::CreateCat(int idNewCat, engine::Vector3 position, bool willShowLight, bool isFromBox,
                                     int planetId) {
  if (!PlayerData::DataPlanets) return nullptr;
  const int activeId = PlayerData::DataPlanets->GetIdCurrentPlanet();
  if (planetId == -1) planetId = activeId;
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetPlanet(planetId);
  if (!planet) {
    engine::Log::errorf("CreateGameItemsLogic: no planet {} to put creature {} on", planetId, idNewCat);
    return nullptr;
  }
  // The last argument is the reverse of willShowLight: capsules pass false and store true, boxes
  // the other way round.
  auto creature = std::make_shared<CreatureItem>(idNewCat, CreatureRegion(idNewCat),
                                                 std::make_shared<MyVector3>(position), !willShowLight);
  planet->PlanetResourceData->AddNewCreature(creature);
  // A creature from a box is shown even during a region switch. Its caller passes -1, so its
  // planet is the active one anyway.
  if (!isFromBox && (IsChangingRegion() || planetId != activeId)) return nullptr;
  return catController ? catController->ShowCreature(creature, false, false) : nullptr;
}

namespace {
// A new box record of either kind for a creature, numbered from the shared box counter, on a free grid point.
template <class Box>
std::shared_ptr<Box> NewBox(int idNewCat) {
  auto box = std::make_shared<Box>();
  // DataProgress is used without a test here, so the callers must check it first, as both do.
  box->Index = PlayerData::DataProgress->GetNextIndexStoreBox();
  box->IdCat = idNewCat;
  box->IdRegion = CreatureRegion(idNewCat);
  box->Position = std::make_shared<MyVector3>(CreateGameItemsLogic::FreePosition());
  return box;
}
}  // namespace

template <class Box>
void CreateGameItemsLogic::CreateCatFromBox(const std::shared_ptr<Box>& box) {
  // Ends before any quest progress or event, so a missing box counts for nothing.
  if (!box) return;
  Cat* creature = CreateCat(box->IdCat, box->Position ? box->Position->ToVector3() : FreePosition(), true, true, -1);
  TrackGotCreature();
  if (creature) BoardEvents::CreatureMayBeUpgradedEvent.invoke(kUpgradeChanceFromBox, *creature);
  // Runs after CreateCat so that the new creature, made with willShowLight true, is already on the
  // board.
  if (catController) catController->StartLightingActiveCats();
  BoardEvents::StoreBoxesChangedEvent.invoke();
}

void CreateGameItemsLogic::CreateCatFromStoreBox(int indexStoreBox) {
  if (PlanetItemWrapper* planet = CurrentPlanet())
    CreateCatFromBox(planet->PlanetResourceData->GetStoreBox(indexStoreBox, true));
}

void CreateGameItemsLogic::CreateCatFromCreaturePackBox(int indexBox) {
  if (PlanetItemWrapper* planet = CurrentPlanet())
    CreateCatFromBox(planet->PlanetResourceData->GetCreaturesPackBox(indexBox, true));
}

void CreateGameItemsLogic::CreateStoreBox(int idNewCat, bool premium) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !PlayerData::DataProgress) return;
  auto box = NewBox<StoreBoxItem>(idNewCat);
  box->IsPremium = premium;
  planet->PlanetResourceData->AddNewStoreBox(box);
  // A box belongs to its creature's region and is shown now only if that region is on screen.
  // Otherwise it appears when its region is laid out.
  if (!IsChangingRegion() && planet->GetIdCurrentRegion() == box->IdRegion && storeBoxesController)
    storeBoxesController->SendStoreBoxesController(*box);
  // Sent even when the box is not shown, because the saved list has changed.
  BoardEvents::StoreBoxesChangedEvent.invoke();
}

void CreateGameItemsLogic::CreateCreaturePackBox(int idNewCat) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !PlayerData::DataProgress) return;
  auto box = NewBox<CreaturePackBoxElement>(idNewCat);
  // The pack box has its own list and controller but draws its number from the same counter as the
  // store boxes.
  planet->PlanetResourceData->AddCreaturesPackBox(box);
  if (!IsChangingRegion() && planet->GetIdCurrentRegion() == box->IdRegion && creaturePackBoxController)
    creaturePackBoxController->SendStoreBoxesController(*box);
  BoardEvents::StoreBoxesChangedEvent.invoke();
}
