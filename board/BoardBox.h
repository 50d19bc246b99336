#pragma once

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"

class BoardBoxRenderingLogic;
namespace engine {
class CircleCollider2D;
}

// A box on the board holding one bought creature (a store box or a creature-pack box): it lies on its region's
// board until a tap, or the start of a drag, opens it once.
class BoardBox : public engine::Component,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  // The fade-out has ended; stays subscribed.
  engine::Event<BoardBox*> HidEvent;
  // Never raised: boxes do not fall in.
  engine::Event<BoardBox*> FallenEvent;
  // Once per showing, then cleared.
  engine::Event<BoardBox*> OpenedEvent;

  engine::Handle<BoardBoxRenderingLogic> storeBoxRenderingLogic;
  engine::Handle<engine::CircleCollider2D> collider;
  SoundName openStoreBoxSound = "store_box_open";

  void Init();
  void Show(int index, engine::Vector3 position);
  void HideStoreBox(float timeHidding);
  void BlockStoreBox();
  void UnblockStoreBox();
  int GetIndexStoreBox() const { return indexStoreBox; }

  void on_pointer_click(engine::PointerEventData& data) override;
  void on_begin_drag(engine::PointerEventData& data) override;
  void on_drag(engine::PointerEventData& /*data*/) override {}
  void on_end_drag(engine::PointerEventData& /*data*/) override {}

 private:
  void Open();

  int indexStoreBox = 0;
};

class StoreBox : public BoardBox {
  ENGINE_COMPONENT(StoreBox, "StoreBox")

 public:
  bool IsPremium = false;
};

class CreaturePackBox : public BoardBox {
  ENGINE_COMPONENT(CreaturePackBox, "CreaturePackBox")
};
