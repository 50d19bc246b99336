#pragma once

#include "engine/scene2d/Renderer2D.h"

namespace engine {

// A filled circle or axis-aligned rectangle centred on the object: placeholder art for
// the board. `size` is in world units (a circle's diameter is size.x) times the scale.
class ShapeRenderer : public Renderer2D {
  ENGINE_COMPONENT(ShapeRenderer, "Engine.ShapeRenderer")
  ENGINE_CLONEABLE(ShapeRenderer)

 public:
  enum class Shape { Circle, Rectangle };

  ShapeRenderer() = default;
  ShapeRenderer(Shape shape, Vector2 size, Color color) : shape_(shape), size_(size), color_(color) {}
  ShapeRenderer(const ShapeRenderer&) = default;

  Shape shape() const { return shape_; }
  void set_shape(Shape shape) { shape_ = shape; }
  Vector2 size() const { return size_; }
  void set_size(Vector2 size) { size_ = size; }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }

  void emit(DrawList& out, const Camera& camera, float inherited_alpha) const override;
  bool world_bounds(Rect& out) const override;

 private:
  Vector2 scaled_size() const;

  Shape shape_ = Shape::Rectangle;
  Vector2 size_{1, 1};
  Color color_ = Color::white();
};

}  // namespace engine
