/*
 * Runs an egg's pooled life: Init hands its transform to the rendering, Show sets the index and
 * activates it, and a tap raises the opened event. Hide drops the listeners, index, slide and grid
 * entry before deactivating it for reuse.
 */
#include "events/world/board/Egg.h"

#include "board/CatGrid.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "events/world/board/CreatureRenderingLogic.h"

void Egg::Init() {
  myTransform = engine::Handle<engine::Transform>(transform());
  if (CreatureRenderingLogic* rendering = eggRenderingLogic.get()) rendering->myTransform = myTransform;
}

void Egg::Show(int index) {
  indexEgg = index;
  game_object()->set_active(true);
}

void Egg::Hide() {
  EggOpenedEvent.clear();
  indexEgg = -1;
  slide.kill();
  CatGrid::RemoveCat(this);
  game_object()->set_active(false);
}

void Egg::SetPosition(engine::Vector3 localPosition) { transform()->set_local_position(localPosition); }

void Egg::SetRewardEffect() {
  if (CreatureRenderingLogic* rendering = eggRenderingLogic.get()) rendering->SetRewardEffect();
}

void Egg::on_pointer_down(engine::PointerEventData& data) {
  if (isBlocked) return;
  // Set before the event, so a further press is ignored. Show and Hide leave it set: a reused egg
  // needs UnblockEgg before it can open again.
  isBlocked = true;
  SoundController::Play2D(clickSound);
  // No drag starts from an egg.
  data.pointer_drag.reset();
  EggOpenedEvent.invoke(this);
  EggOpenedEvent.clear();
}

void Egg::on_destroy() {
  slide.kill();
  CatGrid::RemoveCat(this);
  EggOpenedEvent.clear();
}
