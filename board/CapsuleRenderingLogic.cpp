/*
 * Chooses the capsule's sprite when it is shown, fades it when it is hidden and checks its sorting
 * on each fixed step. Capsule calls Show and Hide, and the fade's end goes back to it through
 * CapsuleHidEvent. Show also undoes an earlier fade, so one object can serve many showings.
 */
#include "board/CapsuleRenderingLogic.h"

#include "board/BoardServices.h"
#include "board/BoardSorting.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void CapsuleRenderingLogic::Init() { lastYPosition = 0; }

void CapsuleRenderingLogic::Show() {
  engine::SpriteRenderer* sprite = capsuleSpriteRenderer.get();
  if (!sprite) return;
  // A fade still running would go on lowering the alpha after the colour is reset to white.
  hiding.kill();
  sprite->set_color(engine::Color::white());
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  const int region = planet->GetIdCurrentRegion();
  // Beyond region 3 the sprite stays as it was.
  if (region > 3) return;
  if (region == 0 && capsuleProgressBoostSprite && BoardServices::IsCapsuleProgressBoostActive()) {
    sprite->set_sprite(*capsuleProgressBoostSprite);
  } else if (auto picture = PlanetArt::BubbleSprite(planet->GetIdPlanet(), region)) {
    sprite->set_sprite(*picture);
  }
}

void CapsuleRenderingLogic::Hide(float timeHidding) {
  engine::Handle<CapsuleRenderingLogic> self(this);
  hiding.kill();
  hiding = engine::tweens::value<float>(1.f, 0.f, timeHidding,
                                        [self](float alpha) {
                                          if (!self) return;
                                          if (engine::SpriteRenderer* s = self->capsuleSpriteRenderer.get())
                                            s->set_color({1, 1, 1, alpha});
                                        })
               .with_ease(engine::Ease::Linear)
               .alive_while([self] { return bool(self); })
               .on_complete([self] {
                 if (self) self->CapsuleHidEvent.invoke();
               });
}

void CapsuleRenderingLogic::fixed_update() {
  // At y -1.5, coming from 0, the order becomes 21504 and z becomes -150.
  BoardSorting::Check(*transform(), capsuleSpriteRenderer.get(), lastYPosition);
}

void CapsuleRenderingLogic::ChangedPosition() {
  BoardSorting::Apply(*transform(), capsuleSpriteRenderer.get(), lastYPosition);
}
