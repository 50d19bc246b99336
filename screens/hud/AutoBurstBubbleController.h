#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/Sequence.h"

class ButtonSwitcher;
class Capsule;
class CapsuleController;
class CatController;
class CreateGameItemsLogic;
class CreaturePackBoxController;
class FillImageBar;
class GameController;
class ImprovementDataItemWrapper;
class StoreBoxesController;
namespace engine {
class Transform;
}

// The auto-burst improvement: on its own countdown a pin pricks a capsule of region 0. With region 0 off screen a
// saved region-0 capsule opens unseen. Its switch turns it on and off.
class AutoBurstBubbleController : public engine::Component {
  ENGINE_COMPONENT(AutoBurstBubbleController, "AutoBurstBubbleController")

 public:
  static constexpr float PinWait = 0.2f;
  static constexpr float PinDown = 0.4f;
  static constexpr float PinUp = 0.4f;
  static constexpr engine::Vector3 PinOffset{-0.2f, 0.6f, 0};

  engine::Handle<CatController> catController;
  engine::Handle<CapsuleController> capsuleController;
  engine::Handle<StoreBoxesController> storeBoxesController;
  engine::Handle<CreaturePackBoxController> creaturePackBoxController;
  engine::Handle<ButtonSwitcher> autoBurstBubbleButton;
  engine::Handle<engine::Transform> pinObject;

  static AutoBurstBubbleController* Instance() { return instance.get(); }
  // The switch on the main window, the pin on the board; the game controller's pools.
  static AutoBurstBubbleController* Build(GameController& game);

  void start() override;
  void on_destroy() override;

  void TimerTillBurstBubble();
  bool StartBurstBubbble();
  void StartBurstProcess();
  void SetTimerToNewValue();
  static void Refresh(bool sendEvent);
  // The switch.
  void Switch();

  float TimeLeft() const { return timer; }
  float FullTime() const { return fullTimer; }
  bool IsBursting() const { return burstSequences.is_active(); }

 private:
  ImprovementDataItemWrapper* ImprovementData() const;
  void StartChangeRegionHandler();
  void EndBurst();

  std::unique_ptr<CreateGameItemsLogic> createGameItemsLogic;
  engine::Handle<FillImageBar> autoBurstBubbleFillStatus;
  float timer = 0;
  float fullTimer = 0;
  // The planet that was current at start: its record counts from then on.
  int idPlanet = 0;
  engine::Sequence burstSequences;
  float baseScalePin = 1;
  engine::Handle<Capsule> capsuleForBurst;
  bool started = false;

  static inline engine::Handle<AutoBurstBubbleController> instance;
};
