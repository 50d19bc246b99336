/*
 * Swaps what the board shows when the player moves between regions. StartChangeRegionHandler hides
 * the old region's items and CompliteProcessOfChangingRegion later starts the new region's
 * lay-out; between the two IsChangingRegion stays true. SetActiveRegion and ForceChange both end
 * in LayOut, which hands the saved records to the controllers and gives a position to any record
 * that lacks one. LayOut looks up the current planet when it runs, not when it was scheduled. An
 * absent controller only leaves out its own share of the work.
 */
#include "board/ChangeRegionLogic.h"

#include <utility>

#include "board/BoardEvents.h"
#include "board/CapsuleController.h"
#include "board/CapsuleSpawnController.h"
#include "board/CatController.h"
#include "board/CatsLifeZone.h"
#include "board/CreateGameItemsLogic.h"
#include "board/CreaturePackBoxController.h"
#include "board/CreaturesDB.h"
#include "board/GoldBubbleIndicator.h"
#include "board/IndicatorProgress.h"
#include "board/MutagenController.h"
#include "board/RegionSwitchServices.h"
#include "board/StoreBoxesController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kCreaturesFade = 0.4f;
constexpr float kBoxesFade = 0.4f;
constexpr float kCapsulesFade = 0.5f;

}  // namespace

// The item logic is kept as a plain pointer, unlike the controllers in their handles, so it must
// outlive every lay-out that may still run. Null is accepted and leaves the capsules out.
ChangeRegionLogic::ChangeRegionLogic(CatController* cats, CapsuleController* capsules, CreateGameItemsLogic* items,
                                     std::function<void()> onFinish)
    : onFinishChangeRegionAction(std::move(onFinish)),
      catController(cats),
      capsuleController(capsules),
      createGameItemsLogic(items) {}

void ChangeRegionLogic::SetBoxControllers(StoreBoxesController* storeBoxes, CreaturePackBoxController* packBoxes) {
  storeBoxesController = engine::Handle<StoreBoxesController>(storeBoxes);
  creaturePackBoxController = engine::Handle<CreaturePackBoxController>(packBoxes);
}

void ChangeRegionLogic::SetIndicators(IndicatorProgress* capsules, GoldBubbleIndicator* bubbles,
                                      CapsuleSpawnController* spawn) {
  capsuleIndicator = engine::Handle<IndicatorProgress>(capsules);
  bubbleIndicator = engine::Handle<GoldBubbleIndicator>(bubbles);
  capsuleSpawnController = engine::Handle<CapsuleSpawnController>(spawn);
}

// Only begins the switch: nothing here schedules its end. The caller must follow with
// CompliteProcessOfChangingRegion, the one place in this class that clears IsChangingRegion.
void ChangeRegionLogic::StartChangeRegionHandler(int idNewRegion) {
  BoardEvents::RegionButtonsTakeTouchesEvent.invoke(false);
  BoardEvents::MainCanvasBlockedEvent.invoke(true, false);
  // Set before CheckIndicators below, which then hides the bubble indicator and stops there, even
  // for a region whose bubbles are bought.
  IsChangingRegion = true;
  if (catController) catController->HideAllCat(kCreaturesFade);
  if (storeBoxesController) storeBoxesController->HideStoreBox(kBoxesFade);
  if (creaturePackBoxController) creaturePackBoxController->HideStoreBox(kBoxesFade);
  // A waiting flask keeps waiting.
  MutagenController::HideMutagen();
  if (capsuleController) capsuleController->HideCapsules(kCapsulesFade);
  CheckIndicators(idNewRegion);
}

// The region is read from the planet, not from the id given at the start, so the planet's current
// region must already be updated. Without a planet it counts as 0.
void ChangeRegionLogic::CompliteProcessOfChangingRegion() {
  // Cleared before SetActiveRegion, because CheckIndicators keeps the bubble indicator hidden
  // while the flag is true.
  IsChangingRegion = false;
  PlanetItemWrapper* planet = CurrentPlanet();
  const int region = planet ? planet->GetIdCurrentRegion() : 0;
  SetActiveRegion(region, false);
  if (region == BranchChoiceRegion) BoardEvents::BranchChoiceRegionReachedEvent.invoke();
  if (!RegionSwitchServices::IsTutorialHoldingBoard()) BoardEvents::MainCanvasBlockedEvent.invoke(false, true);
  // Runs before the new items appear: SetActiveRegion has only scheduled them.
  if (onFinishChangeRegionAction) onFinishChangeRegionAction();
  if (region != 0) BoardEvents::RegionVisitedEvent.invoke(region);
}

// The indicators change immediately in both modes; only the items and the region buttons wait.
void ChangeRegionLogic::SetActiveRegion(int idNewRegion, bool onStart) {
  CheckIndicators(idNewRegion);
  if (onStart) {
    LayOut(idNewRegion, true);
    BoardEvents::RegionButtonsTakeTouchesEvent.invoke(true);
    return;
  }
  Later([this, idNewRegion] {
    LayOut(idNewRegion, true);
    // A second wait, started after the lay-out, so the buttons take touches again about 0.2 s
    // after the call and not before the items are out.
    Later([] { BoardEvents::RegionButtonsTakeTouchesEvent.invoke(true); });
  });
}

// Stands on its own: it changes neither IsChangingRegion nor the canvas and button blocks, so it
// needs no closing call.
void ChangeRegionLogic::ForceChange(int idRegion) {
  if (catController) catController->DeactivateAllCats();
  if (storeBoxesController) storeBoxesController->DeactivateAllStoreBoxes();
  if (creaturePackBoxController) creaturePackBoxController->DeactivateAllBoxes();
  if (capsuleController) capsuleController->DeactivateAllCapsules();
  MutagenController::HideMutagen();
  CheckIndicators(idRegion);
  Later([this, idRegion] { LayOut(idRegion, false); });
}

// The steps capture a raw this. The weak token expires together with life, so a step that comes
// due after destruction is dropped instead of touching a dead object.
void ChangeRegionLogic::Later(std::function<void()> step) {
  // Real time: the lay-out must not wait on a slowed game.
  std::weak_ptr<int> alive = life;
  engine::tweens::delayed_call(
      LayOutDelay,
      [alive, step = std::move(step)] {
        if (!alive.expired()) step();
      },
      true)
      .alive_while([alive] { return !alive.expired(); });
}

void ChangeRegionLogic::LayOut(int region, bool withLighting) {
  ShowCreatureAtRegion(region);
  ShowStoreBoxAtRegion(region);
  ShowCreaturePackBoxAtRegion(region);
  if (createGameItemsLogic) {
    // Region 0 keeps its capsules in a list of its own, apart from the per-region lists, hence the
    // two loaders.
    if (region == 0)
      createGameItemsLogic->LoadCreatedCapsules();
    else
      createGameItemsLogic->LoadCreatedCapsulesAtRegion(region);
  }
  if (region == 0) MutagenController::ShowMutagen();
  // Comes last because it acts on the creatures that ShowCreatureAtRegion has just put out.
  if (withLighting && catController) catController->StartLightingActiveCats();
}

// The bubble indicator is switched off first and on again only when all conditions hold, so every
// early return leaves it hidden.
void ChangeRegionLogic::CheckIndicators(int idRegion) {
  if (IndicatorProgress* indicator = capsuleIndicator.get()) indicator->game_object()->set_active(idRegion == 0);
  GoldBubbleIndicator* bubbles = bubbleIndicator.get();
  if (!bubbles) return;
  bubbles->game_object()->set_active(false);
  PlanetItemWrapper* planet = CurrentPlanet();
  // The range test must stay ahead of the cast below: region 2 gives kind 8, but region 0 or 4
  // would ask for kind 6 or 10, which are not bubble improvements.
  if (!planet || idRegion < 1 || idRegion > 3 || IsChangingRegion) return;
  // The bubble improvements of regions 1 to 3 are kinds 7 to 9.
  ImprovementDataItemWrapper* improvement = planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(
      static_cast<TypeImprovement>(idRegion + 6));
  if (!improvement || !improvement->IsBoughtForUsing()) return;
  bubbles->game_object()->set_active(true);
  // The spawn controller is given the planet's index, not its id.
  if (CapsuleSpawnController* spawn = capsuleSpawnController.get())
    spawn->RefreshIndicator(PlayerData::DataPlanets->GetIndexOfCurrentPlanet(), idRegion);
}

void ChangeRegionLogic::ShowCreatureAtRegion(int region) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !catController) return;
  const TypeRace race = planet->PlanetProgressData->ActualRace();
  for (const auto& creature : planet->PlanetResourceData->GetCreaturesInRegion(region)) {
    if (!creature) continue;
    // The position is written through the shared pointer, so it stays with the creature instead of
    // being drawn anew at each lay-out.
    if (!creature->Position) {
      const engine::Vector2 p = CreaturesDB::IsLastCreature(creature->Id, race) ? CatsLifeZone::GetCenterOfZone()
                                                                                : CatsLifeZone::GetRandomVector2();
      creature->Position = std::make_shared<MyVector3>(p.x, p.y, 0.f);
    }
    catController->ShowCreature(creature, false, false);
  }
}

namespace {
// Saved boxes of a region; one without a position gets a free grid point and keeps it.
template <class Box, class Controller>
void ShowBoxes(const std::vector<std::shared_ptr<Box>>& boxes, Controller* controller) {
  for (const auto& box : boxes) {
    if (!box) continue;
    // Done before the controller test, so a box gets its position even when there is no controller
    // to show it.
    if (!box->Position) box->Position = std::make_shared<MyVector3>(CreateGameItemsLogic::FreePosition());
    if (controller) controller->SendStoreBoxesController(*box);
  }
}
}  // namespace

void ChangeRegionLogic::ShowStoreBoxAtRegion(int region) {
  if (PlanetItemWrapper* planet = CurrentPlanet())
    ShowBoxes(planet->PlanetResourceData->GetStoreBoxesInRegion(region), storeBoxesController.get());
}

void ChangeRegionLogic::ShowCreaturePackBoxAtRegion(int region) {
  if (PlanetItemWrapper* planet = CurrentPlanet())
    ShowBoxes(planet->PlanetResourceData->GetCreaturePackBoxesInRegion(region), creaturePackBoxController.get());
}
