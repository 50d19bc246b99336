/*
 * Converts between local and world space and keeps the parent and child links. Only local values
 * are stored; world values are worked out on each read by walking up the parents, after
 * settle_chain has run any layout pass that is owed. World setters turn their input into local
 * values through the parent. Changes to the hierarchy are reported to TreeStructure and
 * TreeChanges.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TreeStructure.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform() = default;

Transform::Affine Transform::Affine::inverse() const {
  float det = a * d - b * c;
  // A scale of 0 on x or y cannot be inverted; only the translation is undone, which avoids
  // dividing by zero.
  if (std::fabs(det) < 1e-12f) return Affine{1, 0, 0, 1, -tx, -ty, -z};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return Affine{ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty), -z};
}

// Scale applies first, then rotation: at 90 degrees with scale (2, 1), the local point (1, 0)
// lands at (0, 2) from the position.
Transform::Affine Transform::local_matrix() const {
  float r = local_euler_.z * math::kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  // Translate * Rotate * Scale.
  return Affine{cs * local_scale_.x,  -sn * local_scale_.y, sn * local_scale_.x, cs * local_scale_.y,
                local_position_.x,    local_position_.y,    local_position_.z};
}

Transform::Affine Transform::world_matrix() const {
  settle_chain();
  Affine m = local_matrix();
  for (const Transform* p = parent_; p; p = p->parent_) {
    Affine l = p->local_matrix();
    // Each parent multiplies from the left, so the nearest one applies first.
    m = Affine{l.a * m.a + l.b * m.c,         l.a * m.b + l.b * m.d,         l.c * m.a + l.d * m.c,
               l.c * m.b + l.d * m.d,         l.a * m.tx + l.b * m.ty + l.tx, l.c * m.tx + l.d * m.ty + l.ty,
               m.z + l.z};
  }
  return m;
}

Vector3 Transform::position() const {
  settle_chain();
  if (!parent_) return local_position_;
  return parent_->world_matrix().apply(local_position_);
}

// Goes through set_local_position so that a layout placing this object hears of the move.
void Transform::set_position(Vector3 world) {
  set_local_position(parent_ ? parent_->world_matrix().inverse().apply(world) : world);
}

// A plain product per axis that ignores rotation between the levels.
Vector3 Transform::lossy_scale() const {
  settle_chain();
  Vector3 s = local_scale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::scale(s, p->local_scale_);
  return s;
}

// A plain sum, not wrapped: 270 under 180 reads 450.
float Transform::rotation_z() const {
  settle_chain();
  float r = local_euler_.z;
  for (const Transform* p = parent_; p; p = p->parent_) r += p->local_euler_.z;
  return r;
}

void Transform::set_rotation_z(float degrees) { local_euler_.z = degrees - (parent_ ? parent_->rotation_z() : 0.f); }

Vector3 Transform::transform_point(Vector3 local) const { return world_matrix().apply(local); }

Vector3 Transform::inverse_transform_point(Vector3 world) const { return world_matrix().inverse().apply(world); }

Vector3 Transform::transform_vector(Vector3 v) const {
  Affine m = world_matrix();
  return {m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y, v.z};
}

Vector3 Transform::inverse_transform_vector(Vector3 v) const {
  Affine m = world_matrix().inverse();
  return {m.a * v.x + m.b * v.y, m.c * v.x + m.d * v.y, v.z};
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Counts the transform itself, which is how set_parent also refuses to parent an object to itself.
bool Transform::is_child_of(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::detach_child(Transform* child) { std::erase(children_, child); }

void Transform::set_parent(Transform* parent, bool world_position_stays) {
  if (parent == parent_) return;
  if (parent && parent->is_child_of(this)) {
    Log::errorf("cannot parent {} under its own descendant", game_object()->name());
    return;
  }
  // World values are read before the links change; afterwards they would be computed through the
  // new parent.
  Vector3 world_pos = position();
  float world_rot = rotation_z();
  Vector3 world_scale = lossy_scale();
  GameObject* go = game_object();
  TreeStructure::changed();
  if (parent_) TreeChanges::changed(*parent_->game_object());
  // The old layout no longer places this object, and the position written below is then not
  // reported as a move.
  placed_by_layout_ = false;
  if (parent_ && !parent) go->scene_ = parent_->game_object()->scene_name();  // a new root stays in its scene
  if (parent_) parent_->detach_child(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (world_position_stays) {
    set_position(world_pos);
    set_rotation_z(world_rot);
    Vector3 ps = parent_ ? parent_->lossy_scale() : Vector3::one();
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    // World scale 6 under a parent of scale 2 gives local 3. On an axis where the parent's scale
    // is about 0, the world value is stored as it is.
    local_scale_ = {div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)};
  }
  TreeChanges::changed(*go);
  World::instance().refresh_activation(*go);
}

int Transform::sibling_index() const {
  if (!parent_) {
    auto roots = World::instance().roots();
    auto it = std::find(roots.begin(), roots.end(), game_object());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto& list = parent_->children_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::set_sibling_index(int index) {
  if (!parent_) return;  // root order is creation order
  auto& list = parent_->children_;
  std::erase(list, this);
  // Clamped after the removal: with four children the list now holds three, so the 4 passed by
  // set_as_last_sibling becomes 3, the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  TreeStructure::changed();
  TreeChanges::changed(*game_object());
}

void Transform::set_as_last_sibling() { set_sibling_index(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

// Follows the first child matching each part and never goes back to try a second child of the same
// name. Empty parts are skipped, so "a//b" equals "a/b".
Transform* Transform::find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty() && t) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->game_object()->name() == part) {
        next = c;
        break;
      }
    t = next;
  }
  // Still at the start means the path named nothing (empty, or only slashes), which answers null.
  return const_cast<Transform*>(t == this ? nullptr : t);
}

}  // namespace engine
