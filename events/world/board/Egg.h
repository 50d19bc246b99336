#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"

class CreatureRenderingLogic;
namespace engine {
class Transform;
}

// An unopened egg on a world's board: a pooled object that opens once, on the first tap after it arrived.
class Egg : public engine::Component, public engine::IPointerDownHandler {
  ENGINE_COMPONENT(Egg, "GameEventSystem.GameEvents.Egg")

 public:
  // Raised once with the tapped egg; its listeners are dropped right after.
  engine::Event<Egg*> EggOpenedEvent;

  std::string clickSound = "capsule_open";
  engine::Handle<CreatureRenderingLogic> eggRenderingLogic;

  void Init();
  void Show(int index);
  void Hide();
  void SetPosition(engine::Vector3 localPosition);
  void BlockEgg() { isBlocked = true; }
  void UnblockEgg() { isBlocked = false; }
  bool IsBlocked() const { return isBlocked; }
  int GetIndex() const { return indexEgg; }
  void SetRewardEffect();
  // The slide onto the board; a hide stops it.
  void SetMove(engine::Tween move) { slide = std::move(move); }

  void on_pointer_down(engine::PointerEventData& data) override;
  void on_destroy() override;

 private:
  int indexEgg = -1;
  bool isBlocked = false;
  engine::Handle<engine::Transform> myTransform;
  engine::Tween slide;
};
