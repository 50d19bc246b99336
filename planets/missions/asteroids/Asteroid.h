#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace AsteroidMinigame {

// A rock drifting down through the play area, wider the longer it falls; a tap bursts it. One of the four rare
// pictures marks a special asteroid, which always pays.
class Asteroid : public engine::Component {
  ENGINE_COMPONENT(Asteroid, "AsteroidMinigame.Asteroid")

 public:
  static constexpr int SpriteCount = 6;

  engine::Event<Asteroid*> OnClickEvent;
  std::vector<std::optional<engine::Sprite>> spriteVariations;
  // The tint of a special asteroid's picture.
  engine::Color specialColor = engine::Color::white();
  engine::Handle<engine::ui::Image> asteroidImage;
  std::vector<engine::Handle<engine::ui::Image>> explosionImages;
  float yBorderCoordinate = 0;
  float xBorderCoordinate = 0;
  float xMaxBorderCoordinate = 0;
  float angularVelocity = 0;
  float timeAccumulator = 0;
  // Tapped and bursting.
  bool locked = false;
  bool isSpecial = false;

  // The picture of a draw r in [0, 1): 0 below 0.45, 1 below 0.9, then 2 to 5 a hundredth each, else 0.
  static int SpriteFor(float r);
  static bool IsSpecialSprite(int sprite) { return sprite >= 2 && sprite <= 5; }

  engine::RectTransform* GetRectTransform();
  bool IsSpecial() const { return isSpecial; }
  bool IsActive() const;

  void Init() { MoveToStartPosition(); }
  void MakeActive(bool active);
  void SetBorders(float x, float y, float maxX);
  // One fixed step of falling at `speed` units a second.
  void Move(float speed);
  // The asteroid's button.
  void OnClick();
  void Explode();
  void CollectSpecial();
  void SetSprite();
  void MoveToStartPosition();
  // Stops a burst under way and goes back to a start position.
  void Reset();

  void on_destroy() override;

 private:
  void ExplodeOrdinary();
  engine::Handle<engine::RectTransform> rect;
  engine::Sequence explosion;
};

}  // namespace AsteroidMinigame
