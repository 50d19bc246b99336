#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TreeChanges.h"

namespace engine {

// Position, z rotation and scale of an object, and the hierarchy. 2D affine
// maths: x/y go through rotation and scale, z is simply added along parents.
class Transform final : public Component {
  ENGINE_COMPONENT(Transform, "Engine.Transform")

 public:
  Transform();

  Transform* parent() const { return parent_; }
  // world_position_stays keeps the world position, z rotation and scale.
  void set_parent(Transform* parent, bool world_position_stays = true);
  Transform* root();

  std::size_t child_count() const { return children_.size(); }
  Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_first_sibling() { set_sibling_index(0); }
  void set_as_last_sibling();
  bool is_child_of(const Transform* ancestor) const;
  // A direct child by name, or a path "a/b/c" through children.
  Transform* find(std::string_view path) const;

  Vector3 local_position() const {
    if (laid_out_) TreeChanges::settle();
    return local_position_;
  }
  void set_local_position(Vector3 p) {
    if (placed_by_layout_ && p != local_position_) note_move();
    local_position_ = p;
  }
  Vector3 position() const;
  void set_position(Vector3 world);

  Vector3 local_scale() const {
    if (laid_out_) TreeChanges::settle();
    return local_scale_;
  }
  void set_local_scale(Vector3 s) { local_scale_ = s; }
  Vector3 lossy_scale() const;

  Vector3 local_euler_angles() const {
    if (laid_out_) TreeChanges::settle();
    return local_euler_;
  }
  void set_local_euler_angles(Vector3 degrees) { local_euler_ = degrees; }
  float local_rotation_z() const {
    if (laid_out_) TreeChanges::settle();
    return local_euler_.z;
  }
  void set_local_rotation_z(float degrees) { local_euler_.z = degrees; }
  float rotation_z() const;
  void set_rotation_z(float degrees);

  // Local point to world, and back.
  Vector3 transform_point(Vector3 local) const;
  Vector3 inverse_transform_point(Vector3 world) const;
  // Directions: rotation and scale only.
  Vector3 transform_vector(Vector3 local) const;
  Vector3 inverse_transform_vector(Vector3 world) const;

  // Set by a layout that places this object (a layout group's child): a move from elsewhere is undone by the next
  // layout, so it has to tell the layout to run.
  void set_placed_by_layout(bool placed) { placed_by_layout_ = placed; }
  // Set once a layout pass has placed this object: reading where it or anything under it stands runs a pass owed.
  void set_laid_out() { laid_out_ = true; }

 private:
  friend class GameObject;
  friend class World;

  struct Affine {  // x' = a*x + b*y + tx ; y' = c*x + d*y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, z = 0;
    Vector3 apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z + z}; }
    Affine inverse() const;
  };
  Affine local_matrix() const;
  Affine world_matrix() const;
  void detach_child(Transform* child);
  // A layout pass owed runs before a read through a laid-out transform here or above.
  void settle_chain() const {
    if (!TreeChanges::layout_owed()) return;
    for (const Transform* t = this; t; t = t->parent_)
      if (t->laid_out_) {
        TreeChanges::settle();
        return;
      }
  }
  void note_move() {
    if (!TreeChanges::placing()) TreeChanges::moved(*game_object());
  }

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 local_position_{};
  Vector3 local_euler_{};
  Vector3 local_scale_{1, 1, 1};
  bool placed_by_layout_ = false;
  bool laid_out_ = false;
};

}  // namespace engine
