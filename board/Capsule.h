#pragma once

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Tween.h"

class CapsuleRenderingLogic;
class ConversionButton;
namespace engine {
class Transform;
}

// A capsule on the board: it drops in, wobbles, and opens on a tap or at the start of a drag. While it drops
// and lands it is blocked: taps and drags do nothing then.
class Capsule : public engine::Component,
                public engine::IPointerClickHandler,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
  ENGINE_COMPONENT(Capsule, "Capsule")

 public:
  static constexpr float DropTime = 0.8f;
  static constexpr float LandingTime = 0.3f;

  // The fade-out has ended; stays subscribed.
  engine::Event<Capsule*> CapsuleHidEvent;
  // Once per showing, then cleared.
  engine::Event<Capsule*> CapsuleFallenEvent;
  engine::Event<Capsule*> CapsuleOpenedEvent;

  // The wobble of the capsule's picture.
  engine::Handle<ConversionButton> buble;
  engine::Handle<CapsuleRenderingLogic> capsuleRenderingLogic;
  SoundName openCapsuleSound = "capsule_open";

  void Init();
  void Show(int index, engine::Vector3 position, bool withAnim);
  void HideCapsule(float timeHidding);
  void BlockCapsule() { isBlocked = true; }
  void UnblockCapsule() { isBlocked = false; }
  bool IsBlocked() const { return isBlocked; }
  int GetIndexCapsule() const { return indexCapsule; }

  void on_pointer_click(engine::PointerEventData& data) override;
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& /*data*/) override {}
  void on_end_drag(engine::PointerEventData& /*data*/) override {}
  void on_disable() override;

 private:
  void Open(engine::PointerEventData& data);
  void Landing();
  void SetWobble(bool on);

  int indexCapsule = 0;
  bool isBlocked = false;
  engine::Tween drop;
  engine::Tween landing;
  engine::Tween landed;
};
