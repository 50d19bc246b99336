#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

// A sprite in the world, pivot at the object's position. World size is the sprite's
// pixels / pixels_per_unit times the lossy scale; a negative x or y scale mirrors it like
// flip_x / flip_y (both together cancel out).
class SpriteRenderer : public Renderer2D {
  ENGINE_COMPONENT(SpriteRenderer, "Engine.SpriteRenderer")
  ENGINE_CLONEABLE(SpriteRenderer)

 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}
  SpriteRenderer(const SpriteRenderer&) = default;

  const Sprite& sprite() const { return sprite_; }
  void set_sprite(Sprite sprite) { sprite_ = std::move(sprite); }
  bool has_sprite() const { return sprite_.texture.valid(); }

  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }

  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool flip) { flip_x_ = flip; }
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool flip) { flip_y_ = flip; }

  // World units, scale included (always positive).
  Vector2 world_size() const;

  void emit(DrawList& out, const Camera& camera, float inherited_alpha) const override;
  bool world_bounds(Rect& out) const override;

 private:
  Sprite sprite_{};
  Color color_ = Color::white();
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace engine
