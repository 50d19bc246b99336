#pragma once

#include <memory>

#include "board/StateAI.h"
#include "board/TypeAI.h"
#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"

class CatsLifeZone;
namespace engine {
class Transform;
}

// One behaviour of a creature: which state comes next and how each state moves the creature's node. The base
// waits 2 to 3 s between updates and does nothing of its own.
class BaseAILogic {
 public:
  BaseAILogic(TypeAI typeAILogic, engine::Transform* catTransform);
  virtual ~BaseAILogic();
  BaseAILogic(const BaseAILogic&) = delete;
  BaseAILogic& operator=(const BaseAILogic&) = delete;

  TypeAI TypeAILogic;
  StateAI State = StateAI::None;
  // The running state's sequence.
  engine::Sequence ProcessOfStateTween;
  engine::Handle<engine::Transform> CatTransform;
  // The board whose places the creature walks to, even while another board is shown over it: the main board's.
  engine::Handle<CatsLifeZone> Zone;

  StateAI GetStateAI() const { return State; }
  TypeAI GetTypeAI() const { return TypeAILogic; }

  virtual float GetTimeNextUpdate();
  virtual void TryChangeState() {}
  virtual void StopStateAILogic();
  virtual void StartIdleProcess();
  virtual void EndIdleProcess();
  virtual void StartWalkProcess();
  virtual void EndWalkProcess();

 protected:
  // A callback of a tween runs only while its logic lives.
  std::weak_ptr<int> Life() const { return life; }
  void KillStateTween();

 private:
  std::shared_ptr<int> life = std::make_shared<int>(0);
};
