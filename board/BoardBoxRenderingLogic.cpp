#include "board/BoardBoxRenderingLogic.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
// Creatures, capsules and boxes share one drawing order: 20004 at y 0, a thousand steps per unit.
constexpr int kSortingBase = 20004;
}  // namespace

void BoardBoxRenderingLogic::Show() {
  hiding.kill();
  SetAlpha(1);
}

void BoardBoxRenderingLogic::SetAlpha(float alpha) {
  if (engine::SpriteRenderer* s = boxRenderer.get()) s->set_color({1, 1, 1, alpha});
}

void BoardBoxRenderingLogic::Hide(float timeHidding) {
  engine::Handle<BoardBoxRenderingLogic> self(this);
  hiding.kill();
  hiding = engine::tweens::value<float>(1.f, 0.f, timeHidding,
                                        [self](float alpha) {
                                          if (self) self->SetAlpha(alpha);
                                        })
               .with_ease(engine::Ease::Linear)
               .alive_while([self] { return bool(self); })
               .on_complete([self] {
                 if (self) self->HidEvent.invoke();
               });
}

void BoardBoxRenderingLogic::fixed_update() {
  if (std::fabs(lastYPosition - transform()->local_position().y) > 0.1f) {
    lastYPosition = transform()->local_position().y;
    ChangedPosition();
  }
}

void BoardBoxRenderingLogic::ChangedPosition() {
  if (engine::SpriteRenderer* s = boxRenderer.get())
    s->set_sorting_order(kSortingBase - static_cast<int>(std::nearbyint(lastYPosition * 1000)));
  engine::Vector3 p = transform()->local_position();
  p.z = std::nearbyint(p.y * 100);
  transform()->set_local_position(p);
}
