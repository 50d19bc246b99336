/*
 * Runs one box on the board from appearing to being opened and hidden. Init links the rendering's
 * hidden event to the box's own, Show places the box and accepts input, and a tap or the start of
 * a drag opens it.
 */
#include "board/BoardBox.h"

#include "board/BoardBoxRenderingLogic.h"
#include "board/BoardCover.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"

void BoardBox::Init() {
  if (BoardBoxRenderingLogic* rendering = storeBoxRenderingLogic.get()) {
    rendering->Init();
    subscribe(rendering->HidEvent, [this] { HidEvent.invoke(this); });
  }
}

void BoardBox::Show(int index, engine::Vector3 position) {
  indexStoreBox = index;
  engine::Transform& t = *transform();
  t.set_local_position(position);
  t.set_local_scale({1, 1, 1});
  if (BoardBoxRenderingLogic* rendering = storeBoxRenderingLogic.get()) rendering->Show();
  // Hiding switches the collider off, so a box shown again needs it back on.
  UnblockStoreBox();
}

void BoardBox::HideStoreBox(float timeHidding) {
  // Input stops first, so the box takes no taps while it is hiding.
  BlockStoreBox();
  if (BoardBoxRenderingLogic* rendering = storeBoxRenderingLogic.get()) rendering->Hide(timeHidding);
}

void BoardBox::BlockStoreBox() {
  if (collider) collider->set_enabled(false);
}

void BoardBox::UnblockStoreBox() {
  if (collider) collider->set_enabled(true);
}

void BoardBox::on_pointer_click(engine::PointerEventData& /*data*/) { Open(); }

void BoardBox::on_begin_drag(engine::PointerEventData& data) {
  Open();
  // The board drags nothing after a box opened under the pointer.
  data.pointer_drag.reset();
}

void BoardBox::Open() {
  BoardCover::Play2D(openStoreBoxSound.Name);
  // A second tap before the box is gone only plays the sound again.
  engine::Event<BoardBox*> opened = OpenedEvent;
  // Cleared before the copy is invoked, so a handler that subscribes again during the call keeps
  // its new subscription.
  OpenedEvent.clear();
  opened.invoke(this);
}
