/*
 * Registers each collider when it is constructed, copies included, and takes it out when it is
 * destroyed, through a function-local list that is built on first use whatever order statics
 * initialise in.
 */
#include "engine/input/Collider2D.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

namespace {
std::vector<Collider2D*>& registry() {
  static std::vector<Collider2D*> all;
  return all;
}
}  // namespace

Collider2D::Collider2D() { registry().push_back(this); }

Collider2D::Collider2D(const Collider2D& other) : Component(other), offset(other.offset) { registry().push_back(this); }

Collider2D::~Collider2D() { std::erase(registry(), this); }

const std::vector<Collider2D*>& Collider2D::all() { return registry(); }

Vector2 Collider2D::world_center() const {
  Vector3 p = transform()->transform_point({offset.x, offset.y, 0});
  return {p.x, p.y};
}

}  // namespace engine
