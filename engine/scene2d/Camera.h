#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TreeChanges.h"

namespace engine {

// Orthographic 2D camera centred on its transform's position. Screen points are pixels
// from the bottom-left, y up; z is carried through as the distance from the camera.
class Camera : public Component {
  ENGINE_COMPONENT(Camera, "Engine.Camera")
  ENGINE_CLONEABLE(Camera)

 public:
  Camera();
  Camera(const Camera& other);
  ~Camera() override;

  // The first enabled camera on an active object tagged "MainCamera", else the first
  // enabled camera on an active object, else null.
  static Camera* main();
  // Every enabled camera on an active object, in creation order.
  static std::vector<Camera*> all_active();

  // Half the view height in world units.
  float orthographic_size = 5;
  Color background = Color::black();

  // The size the camera renders at: Display::screen_size() unless a render target
  // (render_to_image, RenderSystem::build) sets its own.
  Vector2 view_size() const;
  void set_target_size(std::optional<Vector2> size) {
    Vector2 before = view_size();
    target_size_ = size;
    // Canvases in front of it take their size from what it renders at.
    if (view_size() != before) TreeChanges::changed_everywhere();
  }
  std::optional<Vector2> target_size() const { return target_size_; }

  float aspect() const;
  // Screen pixels per world unit.
  float pixels_per_unit() const;
  // The visible world rectangle.
  Rect world_rect() const;

  Vector3 world_to_screen(Vector3 world) const;
  Vector3 screen_to_world(Vector3 screen) const;

 private:
  std::optional<Vector2> target_size_;
};

}  // namespace engine
