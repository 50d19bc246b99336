/*
 * Moves the object's rect from fromPosition to toPosition after a pause, plays the shine on
 * arrival and starts over, so a single tween at a time makes an endless loop. StopGlaring kills
 * that tween and puts the rect back at the start.
 */
#include "kit/effects/DiamondPanelGlare.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void DiamondPanelGlare::start() {
  if (diamondShine) {
    diamondShine->animationTime = 0.6f;
    // Each finished sweep triggers the shine, so its own repeat is switched off.
    diamondShine->isRepeate = false;
  }
  StartGlaring();
}

void DiamondPanelGlare::StartGlaring() {
  if (glaringTween.is_active()) return;
  auto* rect = game_object()->get_component<engine::RectTransform>();
  if (!rect) return;
  rect->set_anchored_position(fromPosition);
  engine::Handle<engine::RectTransform> place(rect);
  engine::Handle<DiamondPanelGlare> self(this);
  glaringTween =
      engine::tweens::to<engine::Vector2>([place] { return place ? place->anchored_position() : engine::Vector2{}; },
                                          [place](engine::Vector2 v) {
                                            if (place) place->set_anchored_position(v);
                                          },
                                          toPosition, timeMove)
          .with_delay(timePause)
          .with_target(transform()->instance_id())
          .alive_while([place] { return static_cast<bool>(place); })
          .on_complete([self] {
            if (!self) return;
            if (self->diamondShine) self->diamondShine->PlayShine();
            // Emptied first: if the finished tween still counted as active, StartGlaring would
            // return at once and the loop would end.
            self->glaringTween = {};
            self->StartGlaring();
          });
}

void DiamondPanelGlare::StopGlaring() {
  if (!glaringTween.is_active()) return;
  glaringTween.kill();
  glaringTween = {};
  if (diamondShine) diamondShine->StopShine();
  if (auto* rect = game_object()->get_component<engine::RectTransform>()) rect->set_anchored_position(fromPosition);
}
