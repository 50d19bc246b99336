#include "engine/scene2d/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TreeChanges.h"
#include "engine/render/Display.h"

namespace engine {
namespace {

// Live cameras in creation order; cameras are few, so a plain list is enough.
std::vector<Camera*>& registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

bool usable(const Camera* c) { return c->is_active_and_enabled(); }

// The main camera is asked many times a frame (every canvas in front of it, every conversion). The answer holds
// while the tree is as it was: a camera made, removed, turned on or off changes the tree, and a camera's own birth
// and end forget it.
struct MainCamera {
  std::uint64_t generation = 0;
  Camera* camera = nullptr;
};
MainCamera& main_camera() {
  static MainCamera memo;
  return memo;
}

}  // namespace

Camera::Camera() {
  registry().push_back(this);
  main_camera() = {};
}

Camera::Camera(const Camera& other)
    : Component(other),
      orthographic_size(other.orthographic_size),
      background(other.background),
      target_size_(other.target_size_) {
  registry().push_back(this);
  main_camera() = {};
}

Camera::~Camera() {
  auto& r = registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  main_camera() = {};
}

Camera* Camera::main() {
  MainCamera& memo = main_camera();
  const std::uint64_t now = TreeChanges::generation();
  if (memo.generation == now) return memo.camera;
  Camera* found = nullptr;
  for (Camera* c : registry()) {
    if (!usable(c)) continue;
    if (c->game_object()->compare_tag("MainCamera")) {
      found = c;
      break;
    }
    if (!found) found = c;
  }
  memo = {now, found};
  return found;
}

std::vector<Camera*> Camera::all_active() {
  std::vector<Camera*> out;
  for (Camera* c : registry())
    if (usable(c)) out.push_back(c);
  return out;
}

Vector2 Camera::view_size() const { return target_size_ ? *target_size_ : Display::screen_size(); }

float Camera::aspect() const {
  Vector2 s = view_size();
  return s.y > 0 ? s.x / s.y : 1.f;
}

float Camera::pixels_per_unit() const {
  Vector2 s = view_size();
  return orthographic_size > 0 ? s.y / (2 * orthographic_size) : 1.f;
}

Rect Camera::world_rect() const {
  Vector2 c = game_object() ? transform()->position().xy() : Vector2{};
  float h = 2 * orthographic_size;
  float w = h * aspect();
  return {c.x - w / 2, c.y - h / 2, w, h};
}

Vector3 Camera::world_to_screen(Vector3 world) const {
  Vector3 cam = game_object() ? transform()->position() : Vector3{};
  Vector2 half = view_size() / 2;
  float ppu = pixels_per_unit();
  return {(world.x - cam.x) * ppu + half.x, (world.y - cam.y) * ppu + half.y, world.z - cam.z};
}

Vector3 Camera::screen_to_world(Vector3 screen) const {
  Vector3 cam = game_object() ? transform()->position() : Vector3{};
  Vector2 half = view_size() / 2;
  float ppu = pixels_per_unit();
  return {(screen.x - half.x) / ppu + cam.x, (screen.y - half.y) / ppu + cam.y, screen.z + cam.z};
}

}  // namespace engine
