/*
 * Runs a small particle simulation and draws it as circles or textured quads. play() restarts the
 * emission clock, update() feeds the frame's delta to simulate(), and that moves and expires
 * particles before spawn() adds new ones. emit() and world_bounds() only read the resulting list.
 * Once emission ends, simulate() still carries the particles in flight to the end of their life.
 */
#include "engine/scene2d/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/scene2d/Camera.h"
#include "engine/services/Random.h"

namespace engine {

std::vector<ParticleEmitter*> ParticleEmitter::children() const {
  auto all = game_object()->get_components_in_children<ParticleEmitter>(true);
  std::erase(all, this);
  return all;
}

void ParticleEmitter::play(bool with_children) {
  emitting_ = true;
  cycle_time_ = 0;
  rate_carry_ = 0;
  next_burst_ = 0;
  // simulate() walks the bursts with one forward index, so a late entry placed first would hold
  // back earlier ones.
  std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
  was_alive_ = true;
  if (with_children)
    for (ParticleEmitter* c : children()) c->play(false);
}

void ParticleEmitter::stop(bool emitting_only, bool with_children) {
  emitting_ = false;
  if (!emitting_only) particles_.clear();
  if (with_children)
    for (ParticleEmitter* c : children()) c->stop(emitting_only, false);
}

bool ParticleEmitter::is_alive(bool with_children) const {
  if (emitting_ || !particles_.empty()) return true;
  if (with_children)
    for (ParticleEmitter* c : children())
      if (c->is_alive(false)) return true;
  return false;
}

void ParticleEmitter::on_enable() {
  if (play_on_awake) play(false);  // children get their own on_enable
}

void ParticleEmitter::update() {
  simulate(Time::delta_time());
  // is_alive() counts the child emitters too, so the object stays on until they finish. Clearing
  // was_alive_ keeps a reactivated object on until play() runs again.
  if (deactivate_when_finished && was_alive_ && !is_alive()) {
    was_alive_ = false;
    game_object()->set_active(false);
  }
}

void ParticleEmitter::spawn(int count) {
  Vector2 origin = transform()->position().xy();
  Random& random = own_random_ ? *own_random_ : Random::instance();
  // Particles over max_particles are dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) {
    float angle = random.range(0.f, 2 * math::kPi);
    Particle p;
    p.position = origin;
    if (spawn_box.x > 0 || spawn_box.y > 0)
      p.position += Vector2{random.range(-0.5f, 0.5f) * spawn_box.x, random.range(-0.5f, 0.5f) * spawn_box.y};
    p.velocity = Vector2{std::cos(angle), std::sin(angle)} * start_speed + drift;
    p.lifetime = start_lifetime;
    p.size = start_size;
    particles_.push_back(p);
  }
}

void ParticleEmitter::simulate(float seconds) {
  if (seconds < 0) seconds = 0;
  for (Particle& p : particles_) {
    p.age += seconds;
    p.position += p.velocity * (velocity_scale * seconds);
  }
  // Expiring before spawning frees room under max_particles, and new particles start unmoved at
  // age 0.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;

  float end = cycle_time_ + seconds;
  float cycle = duration > 0 ? duration : 0;
  // Bursts due in this step, including those of the cycles a long step wraps into.
  while (true) {
    // With a looping cycle of 1, a clock at 0.9 and a step of 0.3, end is 1.2: bursts up to 1
    // fire, end wraps to 0.2, then bursts up to 0.2 fire. A burst timed past the cycle never
    // fires.
    float limit = std::min(end, cycle);
    while (next_burst_ < bursts.size() && bursts[next_burst_].time <= limit) spawn(bursts[next_burst_++].count);
    if (end < cycle || !looping || cycle <= 0) break;
    end -= cycle;
    next_burst_ = 0;
  }
  // The fraction is carried over: a rate of 10 and steps of 0.25 spawn 2, then 3.
  rate_carry_ += rate_over_time * seconds;
  int n = static_cast<int>(rate_carry_);
  rate_carry_ -= static_cast<float>(n);
  spawn(n);
  cycle_time_ = end;
  if (!looping && cycle_time_ >= cycle) emitting_ = false;
}

void ParticleEmitter::emit(DrawList& out, const Camera& camera, float inherited_alpha) const {
  float ppu = camera.pixels_per_unit();
  for (const Particle& p : particles_) {
    float life = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
    // The lower of the two ramps wins: at age 0.5 of 2 with fade_in 0.5, fading out gives 0.75 and
    // fading in 0.5, so 0.5.
    if (fade_in > 0 && p.lifetime > 0) life = std::min(life, p.age / (p.lifetime * fade_in));
    Color c = start_color.with_alpha(start_color.a * life * inherited_alpha);
    if (c.a <= 0) continue;
    Vector2 at = camera.world_to_screen(p.position).xy();
    if (!sprite || !sprite->texture.valid()) {
      out.add_circle(at, p.size * ppu / 2, c);
      continue;
    }
    QuadItem quad;
    quad.texture = sprite->texture;
    quad.source = sprite->rect;
    quad.center = at;
    // A source rectangle without width takes its proportions from the whole texture.
    const Vector2 pixels = sprite->rect.width > 0
                               ? Vector2{sprite->rect.width, sprite->rect.height}
                               : Vector2{float(sprite->texture.width()), float(sprite->texture.height())};
    const float aspect = pixels.x > 0 ? pixels.y / pixels.x : 1;
    quad.size = {p.size * ppu, p.size * ppu * aspect};
    quad.color = c;
    out.add_quad(std::move(quad));
  }
}

bool ParticleEmitter::world_bounds(Rect& out) const {
  if (particles_.empty()) return false;
  // The inverted start lets the first particle set all four edges.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Particle& p : particles_) {
    float r = p.size / 2;
    x0 = std::min(x0, p.position.x - r);
    y0 = std::min(y0, p.position.y - r);
    x1 = std::max(x1, p.position.x + r);
    y1 = std::max(y1, p.position.y + r);
  }
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace engine
