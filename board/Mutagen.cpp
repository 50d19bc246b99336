/*
 * Runs a flask through sending, landing, use and hiding. isActive means sent and not yet used;
 * usable means it takes input now, and only SetActive changes it. SendMutagen picks the landing
 * point and starts the fall, whose end makes the flask usable; a click or drag end then runs
 * TryUsingHandler, which either reports a creature and hides the flask or makes it usable again.
 * lastPosition lets ShowMutagen restore a hidden flask.
 */
#include "board/Mutagen.h"

#include <limits>

#include "board/BoardState.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CatsLifeZone.h"
#include "board/TapDragLogic.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
bool RegionZeroOnScreen() {
  // A change of region counts as off screen even when the current id is already 0.
  PlanetItemWrapper* planet = CurrentPlanet();
  return planet && planet->GetIdCurrentRegion() == 0 && !BoardState::Current().IsChangingRegion();
}
}  // namespace

void Mutagen::Init() {
  if (!tapDragLogic) {
    TapDragLogic* drag = game_object()->get_component<TapDragLogic>();
    if (!drag) drag = game_object()->add_component<TapDragLogic>();
    tapDragLogic = engine::Handle<TapDragLogic>(drag);
  }
  tapDragLogic->Init();
  tapDragLogic->SetDraggable(false);
}

void Mutagen::on_destroy() {
  fallingTween.kill();
  fadeTween.kill();
  if (TapDragLogic* drag = tapDragLogic.get()) {
    drag->ClickEvent.remove_all_of(&useKey);
    drag->EndDragEvent.remove_all_of(&useKey);
  }
  MutagenWasUsedEvent.clear();
}

void Mutagen::SetMutagenType(TypeMutagen /*type*/) {
  // One kind only: the red flask.
  if (engine::SpriteRenderer* image = mutagenImage.get(); image && RedSprite) image->set_sprite(*RedSprite);
}

void Mutagen::SendMutagen(TypeMutagen type) {
  isActive = true;
  fadeTween.kill();
  if (engine::SpriteRenderer* image = mutagenImage.get()) image->set_color(engine::Color::white());
  SetMutagenType(type);
  // Stored before the region test: a flask sent elsewhere skips the fall, and ShowMutagen later
  // places it here.
  lastPosition = CatsLifeZone::GetRandomVector2();
  engine::Transform& node = *transform();
  node.set_local_position({lastPosition.x, lastPosition.y, node.local_position().z});
  if (!RegionZeroOnScreen()) return;
  const engine::Camera* camera = engine::Camera::main();
  // Without a camera the half height counts as 5, so the fall starts at 5 * 1.5 = 7.5.
  const float top = (camera ? camera->orthographic_size : 5.f) * FallStartOfCameraSize;
  node.set_local_position({lastPosition.x, top, node.local_position().z});
  game_object()->set_active(true);
  fallingTween.kill();
  engine::Handle<Mutagen> self(this);
  fallingTween = engine::tweens::move_local_y(node, lastPosition.y, FallSeconds)
                     .with_ease(engine::Ease::InCubic)
                     .on_complete([self] {
                       if (self) self->SetActive(true);
                     });
}

void Mutagen::SetActive(bool value) {
  usable = value;
  TapDragLogic* drag = tapDragLogic.get();
  if (!drag) return;
  drag->SetDraggable(value);
  // Removed first in both cases, so repeated calls with true do not stack handlers. The address of
  // useKey marks this flask's own subscriptions.
  drag->ClickEvent.remove_all_of(&useKey);
  drag->EndDragEvent.remove_all_of(&useKey);
  if (!value) return;
  engine::Handle<Mutagen> self(this);
  auto use = [self] {
    if (self) self->TryUsingHandler();
  };
  drag->ClickEvent.add(&useKey, use);
  drag->EndDragEvent.add(&useKey, use);
}

void Mutagen::TryUsingHandler() {
  // Input goes off before the search, so a click and a drag end from one gesture cannot use the
  // flask twice.
  SetActive(false);
  const engine::Vector3 at = transform()->position();
  Cat* chosen = nullptr;
  float front = std::numeric_limits<float>::max();
  if (CatController* cats = catController.get()) {
    for (Cat* cat : cats->GetAllActiveCats()) {
      if (cat->IsMergingCat()) continue;
      const engine::Vector3 centre = cat->GetCenterPosition();
      const float dx = centre.x - at.x, dy = centre.y - at.y;
      // Compares squares to avoid a root: offsets 0.3 and 0.4 give 0.25 and are in reach, 0.4 and
      // 0.4 give 0.32 and are not.
      if (dx * dx + dy * dy > ReachSquared) continue;
      // The one in front; on a tie the first in board order.
      if (cat->GetZPosition() < front) {
        front = cat->GetZPosition();
        chosen = cat;
      }
    }
  }
  if (!chosen) {
    SetActive(true);
    return;
  }
  // Listeners still see IsActive() true; clearing it afterwards keeps ShowMutagen from bringing a
  // used flask back.
  MutagenWasUsedEvent.invoke(chosen);
  isActive = false;
  HideMutagen(true);
}

void Mutagen::HideMutagen(bool withAnimation) {
  if (!game_object()->active_self()) return;
  SetActive(false);
  if (fallingTween.is_active()) {
    // Hidden in its fall: it waits where it was to land, never above the board.
    fallingTween.kill();
  } else if (withAnimation) {
    // An animated hide remembers where the flask was dragged; an instant one keeps the earlier
    // spot.
    const engine::Vector3 p = transform()->local_position();
    lastPosition = {p.x, p.y};
  }
  fadeTween.kill();
  if (!withAnimation) {
    game_object()->set_active(false);
    return;
  }
  engine::SpriteRenderer* image = mutagenImage.get();
  if (!image) {
    game_object()->set_active(false);
    return;
  }
  engine::Handle<Mutagen> self(this);
  engine::Handle<engine::SpriteRenderer> target(image);
  fadeTween = engine::tweens::to<float>([target] { return target ? target->alpha() : 0.f; },
                                        [target](float v) {
                                          if (target) target->set_alpha(v);
                                        },
                                        0.f, HideSeconds)
                  .alive_while([target] { return static_cast<bool>(target); })
                  .on_complete([self] {
                    if (self) self->game_object()->set_active(false);
                  });
}

void Mutagen::ShowMutagen() {
  if (!isActive) return;
  // An unfinished fade would otherwise switch the object off after it is shown.
  fadeTween.kill();
  fallingTween.kill();
  engine::Transform& node = *transform();
  node.set_local_position({lastPosition.x, lastPosition.y, node.local_position().z});
  SetActive(true);
  game_object()->set_active(true);
  // Undoes the alpha left by a fade.
  if (engine::SpriteRenderer* image = mutagenImage.get()) image->set_color(engine::Color::white());
}
