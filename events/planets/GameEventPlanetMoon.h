#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Small moons circling an event planet, one per season placed from 1 to 10, passing in front of it and behind.
class GameEventPlanetMoon : public engine::Component {
  ENGINE_COMPONENT(GameEventPlanetMoon, "GameEventSystem.GameEventPlanetMoon")

 public:
  static constexpr float GrowTime = 1;
  static constexpr float LegTime = 4;
  // The first moons start one after the other over this many seconds.
  static constexpr float StartSpread = 8;

  engine::Vector3 orbitVector{100, 100, 0};
  // The moon the others are made from; hidden.
  engine::Handle<engine::ui::Image> moonImage;
  engine::Handle<engine::RectTransform> moonTransform;
  // By rank: 0, 1, 2, and 3 for every lower place.
  std::vector<std::optional<engine::Sprite>> moonSprites;

  // One entry per moon; a rank outside 0 to 9 leaves its moon out.
  void SetRank(const std::vector<int>& ranks);
  void Stop();

  const std::vector<engine::Handle<engine::ui::Image>>& GetMoons() const { return moons; }
  const std::vector<bool>& GetOrbiterOver() const { return orbiterOver; }

  void on_destroy() override { Stop(); }

 private:
  void Animate(std::size_t index, std::size_t count);
  void EndOfLeg(std::size_t index);

  std::vector<engine::Handle<engine::ui::Image>> moons;
  std::vector<engine::Handle<engine::RectTransform>> moonTransforms;
  std::vector<bool> orbiterOver;
  std::vector<engine::Tween> tweens;
};
