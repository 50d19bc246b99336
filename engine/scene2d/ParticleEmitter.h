#pragma once

#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/services/Random.h"

namespace engine {

// A small particle stand-in: particles leave the object's position in random directions,
// move in world space (moving the emitter does not drag them along) and fade out over
// their lifetime, drawn as circles, or as a picture when one is given. Randomness comes from engine::Random so a seeded
// run repeats. Child emitters (sub-emitters) follow play() and stop().
class ParticleEmitter : public Renderer2D {
  ENGINE_COMPONENT(ParticleEmitter, "Engine.ParticleEmitter")
  ENGINE_CLONEABLE(ParticleEmitter)

 public:
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 0;
  };
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
  };

  ParticleEmitter() = default;
  ParticleEmitter(const ParticleEmitter&) = default;

  // Settings, world units and seconds.
  bool play_on_awake = true;  // plays each time the object becomes active
  bool looping = false;
  float duration = 1;  // length of one emission cycle
  float start_lifetime = 1;
  float start_speed = 1;
  float velocity_scale = 1;  // multiplies every particle's velocity as it moves
  float start_size = 0.1f;   // diameter
  Color start_color = Color::white();
  float rate_over_time = 0;  // particles per second while emitting
  std::vector<Burst> bursts;
  int max_particles = 1000;
  // Ambient effects: a picture drawn start_size wide instead of a circle, particles born anywhere in a box of
  // this size round the object, a steady drift added to their speed, and the first part of their life spent
  // fading in.
  std::optional<Sprite> sprite;
  Vector2 spawn_box{0, 0};
  Vector2 drift{0, 0};
  float fade_in = 0;  // 0..1 of the lifetime
  // Deactivate the object once nothing is emitting or in flight (one-shot effects).
  bool deactivate_when_finished = false;

  // An effect that runs as long as a screen shows draws from a generator of its own, so it leaves the game's
  // seeded sequence as it was.
  void use_own_random(std::uint64_t seed) { own_random_.emplace(seed); }

  void play(bool with_children = true);
  // Stops emitting; particles in flight finish unless `emitting_only` is false (cleared).
  void stop(bool emitting_only = true, bool with_children = true);
  bool is_emitting() const { return emitting_; }
  // Emitting or particles still in flight (children included).
  bool is_alive(bool with_children = true) const;
  // Advances by `seconds` (update() does it with the frame's scaled delta).
  void simulate(float seconds);

  const std::vector<Particle>& particles() const { return particles_; }

  void on_enable() override;
  void update() override;
  void emit(DrawList& out, const Camera& camera, float inherited_alpha) const override;
  bool world_bounds(Rect& out) const override;

 private:
  std::vector<ParticleEmitter*> children() const;
  void spawn(int count);

  std::vector<Particle> particles_;
  std::optional<Random> own_random_;
  bool emitting_ = false;
  float cycle_time_ = 0;
  float rate_carry_ = 0;
  std::size_t next_burst_ = 0;
  bool was_alive_ = false;
};

}  // namespace engine
