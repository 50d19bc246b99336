/*
 * Handles a planet's input and its trailing picture. A click or the end of a drag reaches
 * WantToFindPair, which hands the element to the controller's callback. Init must run before input
 * is switched on, because ToggleTapDragLogic does nothing without the drag logic.
 */
#include "goals/spacemerge/PlanetElement.h"

#include "board/TapDragLogic.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"

namespace SpaceMergeMinigame {

void PlanetElement::Init() {
  // Repeated calls keep the one component, which lets SetClickCallback call this freely.
  if (tapDragLogic) return;
  auto* logic = game_object()->add_component<TapDragLogic>();
  logic->Init();
  tapDragLogic = engine::Handle<TapDragLogic>(logic);
}

void PlanetElement::SetActive(bool value) {
  // The picture is not a child of this object, so it has to be switched separately.
  if (renderer) renderer->game_object()->set_active(value);
  game_object()->set_active(value);
  ToggleTapDragLogic(value);
  active = value;
}

void PlanetElement::ToggleTapDragLogic(bool value) {
  if (!tapDragLogic) return;
  tapDragLogic->SetDraggable(value);
  // Clearing first keeps repeated activation from stacking handlers. SetClickCallback adds under
  // the same owner, so its handler goes too and has to be added after the toggle.
  tapDragLogic->ClickEvent.remove_all_of(this);
  tapDragLogic->EndDragEvent.remove_all_of(this);
  if (!value) return;
  tapDragLogic->ClickEvent.add(this, [this] { WantToFindPair(); });
  tapDragLogic->EndDragEvent.add(this, [this] { WantToFindPair(); });
}

void PlanetElement::SetElementData(int id, std::optional<engine::Sprite> sprite, float scale, float radius) {
  if (!collider) collider = engine::Handle<engine::CircleCollider2D>(game_object()->get_component<engine::CircleCollider2D>());
  if (renderer) {
    renderer->transform()->set_local_scale({scale, scale, scale});
    if (sprite) renderer->set_sprite(std::move(*sprite));
  }
  if (collider) collider->radius = radius;
  elementId = id;
}

void PlanetElement::SetClickCallback(std::function<void(engine::Vector3)> callback) {
  Init();
  tapDragLogic->ClickEvent.add(this, [this, callback] {
    if (callback) callback(transform()->position());
  });
}

void PlanetElement::SetPosition(engine::Vector3 position) {
  transform()->set_local_position(position);
  // The picture restarts from its fixed point and glides to the new place from there.
  if (renderer) renderer->transform()->set_local_position(PictureStart);
}

void PlanetElement::fixed_update() {
  if (!renderer) return;
  // The picture lives beside the element, not under it, and follows it there.
  engine::Transform& picture = *renderer->transform();
  const engine::Vector3 p = picture.local_position();
  // The remaining gap shrinks by an eighth each step: from 8 units away it goes to 7, then 6.125.
  // Both positions are local, so the two objects need the same parent space.
  picture.set_local_position(p + (transform()->local_position() - p) * GlideShare);
}

void PlanetElement::WantToFindPair() {
  if (findPairCallback) findPairCallback(this);
}

// The merge plays the click; mergeSound stays for the template.
void PlanetElement::PlayMergeSound() { SoundController::Play2D(clickSound.Name); }

void PlanetElement::on_destroy() {
  // The handlers capture a raw this, so they must not outlive the element.
  if (!tapDragLogic) return;
  tapDragLogic->ClickEvent.remove_all_of(this);
  tapDragLogic->EndDragEvent.remove_all_of(this);
}

}  // namespace SpaceMergeMinigame
