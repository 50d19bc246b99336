#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// Templates by path: a builder fills an already made root (name, children,
// components). Copies are named name + "(Clone)" and are woken whole, parents
// before children, before instantiate returns.
class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;

  static void register_template(std::string path, Builder builder);
  static bool has(std::string_view path);
  // Every registered path, sorted (tools and tests that walk all templates).
  static std::vector<std::string> paths();
  static void clear();

  // The builder's own local position, rotation and scale, under `parent`.
  static GameObject* instantiate(std::string_view path, Transform* parent = nullptr);
  static GameObject* instantiate(std::string_view path, Transform* parent, Vector3 local_position);
  static GameObject* instantiate_at_world(std::string_view path, Vector3 world_position, Transform* parent = nullptr);
  // Under `parent` at local (0,0,0) with scale 1, optionally as its first child.
  static GameObject* instantiate_reset(std::string_view path, Transform* parent, bool as_first_sibling = false);

  // Copies a live object and its children with their current state; components
  // that do not implement clone_into are left out.
  static GameObject* instantiate(const GameObject& live, Transform* parent = nullptr);
};

}  // namespace engine
