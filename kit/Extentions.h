#pragma once

#include <span>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

// Change one part of a position or colour without spelling out the others.
class Extentions {
 public:
  static engine::Vector3 SetX(engine::Vector3 v, float x) { return {x, v.y, v.z}; }
  static engine::Vector3 SetY(engine::Vector3 v, float y) { return {v.x, y, v.z}; }
  static engine::Vector3 SetZ(engine::Vector3 v, float z) { return {v.x, v.y, z}; }
  static engine::Vector2 SetX(engine::Vector2 v, float x) { return {x, v.y}; }
  static engine::Vector2 SetY(engine::Vector2 v, float y) { return {v.x, y}; }

  // Keeps the alpha; throws std::logic_error for fewer than three values.
  static engine::Color SetRGB(engine::Color c, std::span<const float> rgb);
  static engine::Color SetAlpha(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

  // False for an empty handle and for one whose object has been destroyed.
  template <class T>
  static bool IsExist(const engine::Handle<T>& reference) {
    return static_cast<bool>(reference);
  }
  // Scene objects here are never templates on disk.
  static bool IsItAPrefab(const engine::GameObject* /*gameObject*/) { return false; }
};
