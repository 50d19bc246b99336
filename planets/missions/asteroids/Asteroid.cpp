/*
 * Takes one pooled asteroid through its rounds: it waits inactive at a random point on the top
 * border, falls step by step through Move, and ends by leaving the area or by being tapped. A tap
 * raises OnClickEvent and sets `locked`, which holds off Move and further taps while the burst
 * plays. Either end leads to MoveToStartPosition, which hides the asteroid, draws a new picture,
 * undoes what the animations changed and unlocks it.
 */
#include "planets/missions/asteroids/Asteroid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "planets/missions/MissionTweens.h"

namespace AsteroidMinigame {

namespace {
constexpr engine::Color Clear{1, 1, 1, 0};
constexpr engine::Color Opaque{1, 1, 1, 1};

void SetScale(engine::Component& widget, float scale) { widget.transform()->set_local_scale({scale, scale, 1}); }

// Transparent to opaque white and back, twice.
engine::Tween Blink(engine::ui::Image& image) {
  // Four legs of 0.15 s take 0.6 s and end where they began, so the caller sets the image to Clear
  // first.
  return MissionTweens::Colour(image, Opaque, 0.15f).with_ease(engine::Ease::InOutQuad).with_loops(4, engine::LoopType::Yoyo);
}
}  // namespace

int Asteroid::SpriteFor(float r) {
  if (r < 0.45f) return 0;
  if (r < 0.9f) return 1;
  if (r < 0.91f) return 2;
  if (r < 0.92f) return 3;
  if (r < 0.93f) return 4;
  if (r < 0.94f) return 5;
  return 0;
}

engine::RectTransform* Asteroid::GetRectTransform() {
  if (!rect) rect = engine::Handle<engine::RectTransform>(game_object()->get_component<engine::RectTransform>());
  return rect.get();
}

bool Asteroid::IsActive() const { return game_object()->active_self(); }

void Asteroid::MakeActive(bool active) { game_object()->set_active(active); }

void Asteroid::SetBorders(float x, float y, float maxX) {
  xBorderCoordinate = x;
  yBorderCoordinate = y;
  xMaxBorderCoordinate = maxX;
}

void Asteroid::Move(float speed) {
  if (!IsActive() || locked) return;
  engine::RectTransform* r = GetRectTransform();
  if (!r) return;
  const float dt = engine::Time::fixed_delta_time();
  // The sideways speed grows with each step: with an angularVelocity of 2, the tenth step has an
  // accumulator of 2 and drifts at 4 units a second. The same velocity turns the rock by 1.6 a
  // step, not scaled by the time step.
  timeAccumulator += 0.2f;
  engine::Vector2 p = r->anchored_position();
  p.x += angularVelocity * timeAccumulator * dt;
  p.y -= dt * speed;
  r->set_anchored_position(p);
  engine::Vector3 turn = r->transform()->local_euler_angles();
  turn.z += angularVelocity * 0.8f;
  r->transform()->set_local_euler_angles(turn);
  // With the manager's default borders an asteroid starts within 380 of the centre and is taken
  // back beyond 520, so it can drift some way out before it goes.
  if (p.y < -yBorderCoordinate || p.x > xMaxBorderCoordinate || p.x < -xMaxBorderCoordinate) MoveToStartPosition();
}

void Asteroid::OnClick() {
  if (locked) return;
  // Handlers run before the burst, while the position and isSpecial still belong to the tapped
  // asteroid; the next round changes both.
  if (OnClickEvent.count() > 0) OnClickEvent.invoke(this);
  Explode();
}

void Asteroid::Explode() {
  locked = true;
  if (isSpecial) {
    CollectSpecial();
    return;
  }
  ExplodeOrdinary();
}

void Asteroid::CollectSpecial() {
  if (!asteroidImage) return;
  engine::Handle<Asteroid> self(this);
  engine::Handle<engine::ui::Image> image = asteroidImage;
  explosion.kill();
  // The picture shrinks to nothing in 0.8 s, then gets its scale back and starts a new round. The
  // callback checks its handles, as either object may be gone by then.
  explosion = engine::tweens::sequence()
                  .append(engine::tweens::scale(*image->transform(), {0, 0, 1}, 0.8f).with_ease(engine::Ease::InOutCubic))
                  .append_callback([self, image] {
                    if (image) SetScale(*image, 1);
                    if (self) self->MoveToStartPosition();
                  });
}

void Asteroid::ExplodeOrdinary() {
  engine::Handle<Asteroid> self(this);
  explosion.kill();
  explosion = engine::tweens::sequence();
  if (explosionImages.size() >= 2 && explosionImages[0] && explosionImages[1]) {
    engine::ui::Image& first = *explosionImages[0];
    engine::ui::Image& second = *explosionImages[1];
    for (engine::ui::Image* image : {&first, &second}) {
      image->game_object()->set_active(true);
      image->color = Clear;
    }
    SetScale(first, 2);
    SetScale(second, 0);
    // The first image blinks from 0 to 0.6 s; the second blinks from 0.4 s while it grows to
    // double size by 0.7 s. The callback at 0.7 s hides both, so the visible burst ends there even
    // though some tweens are set to run longer.
    explosion.insert(0, Blink(first))
        .insert(0.6f, engine::tweens::scale(*first.transform(), {0, 0, 1}, 0.35f).with_ease(engine::Ease::InSine))
        .insert(0.4f, Blink(second))
        .insert(0.4f, engine::tweens::scale(*second.transform(), {2, 2, 1}, 0.3f).with_ease(engine::Ease::OutQuad))
        .insert_callback(0.7f, [self] {
          if (!self) return;
          for (auto& image : self->explosionImages)
            if (image) image->game_object()->set_active(false);
          self->MoveToStartPosition();
        });
  } else {
    // Without both burst images the new round must still begin, or the asteroid would stay locked.
    explosion.insert_callback(0.7f, [self] {
      if (self) self->MoveToStartPosition();
    });
  }
  if (!asteroidImage) return;
  engine::Handle<engine::ui::Image> image = asteroidImage;
  explosion.insert(0, engine::tweens::shake_position(*image->transform(), 0.4f, 5, 10, 90, true))
      .insert(0, engine::tweens::scale(*image->transform(), {0.8f, 0.8f, 1}, 0.5f))
      .insert_callback(0.5f, [image] {
        if (!image) return;
        // Only the rock's image goes at 0.5 s; the object stays active until the burst ends at 0.7
        // s. MoveToStartPosition enables the image again.
        image->set_enabled(false);
        SetScale(*image, 1);
      });
}

void Asteroid::SetSprite() {
  const int sprite = SpriteFor(engine::Random::instance().value());
  // A draw of 0.905 gives picture 2, a special one; the draws from 0.9 up to 0.94 make four in a
  // hundred special.
  isSpecial = IsSpecialSprite(sprite);
  if (!asteroidImage) return;
  if (sprite < static_cast<int>(spriteVariations.size()))
    asteroidImage->sprite = spriteVariations[static_cast<std::size_t>(sprite)];
  asteroidImage->color = isSpecial ? specialColor : engine::Color::white();
}

void Asteroid::MoveToStartPosition() {
  MakeActive(false);
  SetSprite();
  timeAccumulator = 0;
  engine::Random& random = engine::Random::instance();
  angularVelocity = random.range(-3.f, 3.f);
  if (asteroidImage) {
    asteroidImage->set_enabled(true);
    SetScale(*asteroidImage, 1);
    // A shake cut short can leave the picture off its centre.
    asteroidImage->transform()->set_local_position({0, 0, 0});
  }
  locked = false;
  if (engine::RectTransform* r = GetRectTransform())
    r->set_anchored_position({random.range(-xBorderCoordinate, xBorderCoordinate), yBorderCoordinate});
}

void Asteroid::Reset() {
  explosion.kill();
  if (asteroidImage) engine::TweenManager::instance().kill_target(asteroidImage->transform()->instance_id());
  // The callback that would hide the burst images goes with the killed sequence, so they are
  // hidden here.
  for (auto& image : explosionImages)
    if (image) image->game_object()->set_active(false);
  MoveToStartPosition();
}

void Asteroid::on_destroy() {
  explosion.kill();
  OnClickEvent.clear();
}

}  // namespace AsteroidMinigame
