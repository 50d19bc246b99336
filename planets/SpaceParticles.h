#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/Random.h"
#include "engine/ui/Image.h"

// The stream of stars flying past while the map zooms: a negative start speed sends them outwards from the
// screen's centre, a positive one inwards; the velocity scale stretches them into streaks. Real time moves them,
// whatever the game's time scale.
class SpaceParticles : public engine::Component {
  ENGINE_COMPONENT(SpaceParticles, "SpaceParticles")

 public:
  static constexpr int PoolSize = 48;
  static constexpr float Rate = 90;         // stars a second while emitting
  static constexpr float Lifetime = 0.7f;   // seconds
  static constexpr float UnitsPerSpeed = 260;  // canvas units a second per unit of start speed

  float startSpeed = -4;
  float velocityScale = -8;

  void Play();
  // Stops emitting; the stars in flight finish.
  void Stop();
  bool IsEmitting() const { return emitting; }
  int CountInFlight() const;

  void update() override;

 private:
  struct Star {
    engine::Handle<engine::ui::Image> image;
    engine::Vector2 from;
    engine::Vector2 direction;
    float age = 0;
    bool alive = false;
  };
  void MakePool();
  void Spawn();
  void Place(Star& star) const;

  std::vector<Star> stars;
  bool emitting = false;
  float carry = 0;
  engine::Random random{7};
};
