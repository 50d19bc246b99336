#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/AutoCollectMoneyController.h"
#include "board/BoardState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"

class CapsuleController;
class CapsuleSpawnController;
class Cat;
class CatController;
class ChangeRegionLogic;
class CreateGameItemsLogic;
class CreaturePackBoxController;
class GoldBubbleIndicator;
class StoreBoxesController;
class IndicatorProgress;
class MergeCloudObjectsPool;
class MoneyObjectsPool;
class SparkObjectPool;
class PlanetItemWrapper;
enum class TypeMoney : int32_t;

// The board's central component: it wires the board's controllers, starts the board with the main scene, and on
// every update of the time controller runs the economy tick: every planet's income once a second, the capsule
// timer of the current planet (with the capsules missed during an absence) and the recharge of region bubbles.
class GameController : public engine::Component {
  ENGINE_COMPONENT(GameController, "GameController")

 public:
  static constexpr double FirstVisitDiamonds = 5;
  // The store's product whose goods window leads on to the strange chest's rewards.
  static constexpr const char* StrangeChestProductId = "com.vontaro.glimmora.strangechest";
  // A box that worked less than this is paid at once, without its popup.
  static constexpr double SmallMoneyBoxSeconds = 60;

  // A region change of the board has finished.
  engine::Event<> ChangeRegionFinishedEvent;
  // A region was reached for the first time and its reward given; the interface shows the new age.
  static inline engine::Event<int> NewAgeReachedEvent;

  // Set by the scene before Init.
  engine::Handle<CatController> catController;
  engine::Handle<CapsuleController> capsuleController;
  engine::Handle<CapsuleSpawnController> capsuleSpawnController;
  engine::Handle<StoreBoxesController> storeBoxController;
  engine::Handle<CreaturePackBoxController> creaturePackBoxController;
  engine::Handle<IndicatorProgress> capsuleIndicator;
  // The pop-up, merge-cloud and spark pools; the main scene's set-up makes their objects.
  engine::Handle<MoneyObjectsPool> moneyObjectsPool;
  engine::Handle<MergeCloudObjectsPool> mergeCloudObjectsPool;
  engine::Handle<SparkObjectPool> sparkObjectPool;
  engine::Handle<GoldBubbleIndicator> bubbleIndicator;

  static GameController* Instance() { return instance.get(); }

  GameController();
  ~GameController() override;

  // Called by the main scene's set-up, before the components start.
  void Init();
  void start() override;
  void StartGame();
  void OnUpdateTimeController();
  // Offline earnings: the absence measured on the synchronised clock fills the money boxes; the current
  // currency's box is paid at once when small or offered in its collect popup.
  void GameContinue();
  AutoCollectMoneyController& MoneyBox() { return moneyBox; }

  void SetPauseGame(bool value) { state.gamePaused = value; }
  bool IsGamePaused() const { return state.IsGamePaused(); }
  bool IsChangingRegion() const;
  void ForceSetRegion(int idRegion);
  void RefreshBubbleIndicator(int planetIndex, int regionIndex);
  void CreateNewCapsule();
  void StartShowLightings();
  void CatBoughtHandler(int idNewCat, bool premium);
  void CreateStoreBox(int idCreatureInBox, bool premium);
  void CreateCreaturePackBox(int idCreatureInBox);
  Cat* CreateCat(int idNewCat, engine::Vector3 position, bool willShowLight, int planetId);
  // A purchase completed: bought diamonds (and the strange chest, whatever it brings) show their goods window.
  void PurchaseCompliteHandler(int count, TypeMoney typeMoney, const std::string& id);
  void CheckShowedRegion();
  void CallChangeRegionFinishedEvent();

  CreateGameItemsLogic* GetCreateGameItemsLogic() const { return createGameItemsLogic.get(); }
  ChangeRegionLogic* GetChangeRegionLogic() const { return changeRegionLogic.get(); }
  StoreBoxesController* GetStoreBoxesController() const;
  float SecondsToNextPayout() const { return addCoinsPerSecondTime; }
  // The second half of the start has run (it may wait for the refund after a cloud restore).
  bool IsStarted() const { return started; }

  void on_destroy() override;

 private:
  void PayIncome();
  void RunCapsuleTimer();
  void SpentMoneyHandler(double value, TypeMoney typeMoney);
  void FillMoneyBoxes(double savedSyncTime, double timeOfAbsenceInSec);
  void PayOrOfferMoneyBox();
  void LeaveBoardState();

  std::unique_ptr<ChangeRegionLogic> changeRegionLogic;
  std::unique_ptr<CreateGameItemsLogic> createGameItemsLogic;
  AutoCollectMoneyController moneyBox;
  float addCoinsPerSecondTime = 1;
  // What the board's pieces read of it; BoardState::Current() from Init on.
  BoardState state;
  bool started = false;

  static inline engine::Handle<GameController> instance;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("GameController", [] { NewAgeReachedEvent.clear(); });
};
