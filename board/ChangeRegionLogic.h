#pragma once

#include <functional>
#include <memory>

#include "engine/core/Handle.h"

class CatController;
class CapsuleController;
class CapsuleSpawnController;
class CreateGameItemsLogic;
class CreaturePackBoxController;
class GoldBubbleIndicator;
class IndicatorProgress;
class StoreBoxesController;

// Hides the board's items when the region on screen changes and lays out the saved items of the new one, with
// the HUD indicators that belong to it. The switch blocks the main canvas and the region buttons until the new
// region is laid out; region 0 brings back a waiting mutagen flask.
class ChangeRegionLogic {
 public:
  static constexpr float LayOutDelay = 0.1f;
  // Arriving there may bring the story's branch-choice step.
  static constexpr int BranchChoiceRegion = 2;

  ChangeRegionLogic(CatController* catController, CapsuleController* capsuleController,
                    CreateGameItemsLogic* createGameItemsLogic, std::function<void()> onFinishChangeRegionAction);

  bool IsChangingRegion = false;

  void SetBoxControllers(StoreBoxesController* storeBoxes, CreaturePackBoxController* packBoxes);
  // The HUD's capsule and region-bubble indicators, shown by region; the spawn controller fills the bubbles'.
  void SetIndicators(IndicatorProgress* capsules, GoldBubbleIndicator* bubbles, CapsuleSpawnController* spawn);

  void StartChangeRegionHandler(int idNewRegion);
  void CompliteProcessOfChangingRegion();
  // At once (onStart) or 0.1 s of real time later.
  void SetActiveRegion(int idNewRegion, bool onStart);
  // Everything hides at once; the region is laid out 0.1 s later.
  void ForceChange(int idRegion);
  void CheckIndicators(int idRegion);
  void ShowCreatureAtRegion(int region);
  void ShowStoreBoxAtRegion(int region);
  void ShowCreaturePackBoxAtRegion(int region);

 private:
  void LayOut(int region, bool withLighting);
  // 0.1 s of real time later, while this logic lives.
  void Later(std::function<void()> step);

  // Delayed lay-outs run only while this logic is alive.
  std::shared_ptr<int> life = std::make_shared<int>(0);
  std::function<void()> onFinishChangeRegionAction;
  engine::Handle<CatController> catController;
  engine::Handle<CapsuleController> capsuleController;
  engine::Handle<StoreBoxesController> storeBoxesController;
  engine::Handle<CreaturePackBoxController> creaturePackBoxController;
  engine::Handle<IndicatorProgress> capsuleIndicator;
  engine::Handle<GoldBubbleIndicator> bubbleIndicator;
  engine::Handle<CapsuleSpawnController> capsuleSpawnController;
  CreateGameItemsLogic* createGameItemsLogic;
};
