/*
 * Runs a fixed pool of glow images as a stream of stars. Play fills the pool the first time and
 * starts emission; update then turns real time into whole spawns, ages the stars in flight and has
 * Place work out position and opacity from the age. A star at the end of its life is hidden and
 * its slot reused, so later runs create no objects.
 */
#include "planets/SpaceParticles.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "kit/art/ArtList.h"

void SpaceParticles::MakePool() {
  if (!stars.empty()) return;
  stars.resize(PoolSize);
  for (Star& star : stars) {
    auto* rect = engine::RectTransform::create("Star", transform());
    rect->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->set_size({26, 26});
    auto* image = rect->game_object()->add_component<engine::ui::Image>();
    image->sprite = ArtList::GetSprite("effects/glow");
    image->raycast_target = false;
    star.image = engine::Handle<engine::ui::Image>(image);
    rect->game_object()->set_active(false);
  }
}

void SpaceParticles::Play() {
  MakePool();
  emitting = true;
  carry = 0;
}

void SpaceParticles::Stop() { emitting = false; }

int SpaceParticles::CountInFlight() const {
  int count = 0;
  for (const Star& star : stars) count += star.alive ? 1 : 0;
  return count;
}

// Takes the first free slot and drops the star when there is none. Steady emission would need 90 *
// 0.7 = 63 slots, so the pool of 48 is what limits a long stream.
void SpaceParticles::Spawn() {
  for (Star& star : stars) {
    if (star.alive || !star.image) continue;
    const float angle = random.range(0.f, 2 * std::numbers::pi_v<float>);
    star.direction = {std::cos(angle), std::sin(angle)};
    // Outwards they leave the middle; inwards they come from beyond the screen's edge.
    const float radius = startSpeed < 0 ? random.range(40.f, 260.f) : random.range(700.f, 1100.f);
    star.from = star.direction * radius;
    star.age = 0;
    star.alive = true;
    star.image->game_object()->set_active(true);
    Place(star);
    return;
  }
}

void SpaceParticles::Place(Star& star) const {
  auto* rect = star.image->game_object()->get_component<engine::RectTransform>();
  // Outwards (negative speed) away from the centre, inwards towards it.
  const float travelled = -startSpeed * UnitsPerSpeed * star.age;
  rect->set_anchored_position(star.from + star.direction * travelled);
  // Only the size of the velocity scale counts: 8 and -8 both give a stretch of 5.
  const float stretch = 1 + std::fabs(velocityScale) * 0.5f;
  rect->transform()->set_local_scale({stretch, 1, 1});
  rect->transform()->set_local_rotation_z(std::atan2(star.direction.y, star.direction.x) * 180 /
                                         std::numbers::pi_v<float>);
  const float t = star.age / Lifetime;
  // Fades in over the first fifth of the life, then out to nothing: at t = 0.6 the alpha is 0.5.
  star.image->color.a = t < 0.2f ? t / 0.2f : 1 - (t - 0.2f) / 0.8f;
}

void SpaceParticles::update() {
  const float dt = engine::Time::unscaled_delta_time();
  if (emitting) {
    // Carries the fraction over: 60 frames a second make 1.5 stars a frame, spawned as one, then
    // two.
    carry += Rate * dt;
    while (carry >= 1) {
      carry -= 1;
      Spawn();
    }
  }
  for (Star& star : stars) {
    if (!star.alive) continue;
    star.age += dt;
    if (star.age >= Lifetime) {
      star.alive = false;
      if (star.image) star.image->game_object()->set_active(false);
      continue;
    }
    Place(star);
  }
}
