/*
 * Plays one bubble as a single sequence in which growing to three times the given scale, rising
 * and fading run side by side. The object is reused: each show sets picture, scale and position
 * afresh and replaces the sequence of the last.
 */
#include "economy/Bubble.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void Bubble::ShowAt(engine::Vector3 position, engine::Vector3 scale, std::optional<engine::Sprite> sprite) {
  game_object()->set_active(true);
  if (!image) image = engine::Handle<engine::ui::Image>(game_object()->get_component<engine::ui::Image>());
  if (image) {
    image->sprite = std::move(sprite);
    // White also brings alpha back to 1, which the previous fade left at 0.
    image->color = engine::Color::white();
  }
  engine::Transform& t = *transform();
  t.set_local_scale(scale);
  t.set_position(position);
  sequence.kill();
  // The callbacks hold handles and test them, because the picture or the bubble may be gone when a
  // tween calls.
  engine::Handle<engine::ui::Image> picture = image;
  engine::Handle<Bubble> self(this);
  sequence = engine::tweens::sequence();
  sequence.join(engine::tweens::scale(t, scale * 3.f, Seconds))
      .join(engine::tweens::move(t, position + engine::Vector3{0, Rise, 0}, Seconds))
      .join(engine::tweens::to<float>([picture] { return picture ? picture->color.a : 0.f; },
                                      [picture](float a) {
                                        if (picture) picture->color.a = a;
                                      },
                                      0.f, Seconds))
      .on_complete([self] {
        if (!self) return;
        self->game_object()->set_active(false);
        self->sequence = {};
      });
}

void Bubble::on_destroy() { sequence.kill(); }
