#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

// A scene object: a name, a tag, an active flag and its components in insertion
// order. The first component is always its Transform, which holds the hierarchy.
class GameObject final : public Object {
 public:
  // Made active, under `parent` if given, in the active scene.
  static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  Handle<GameObject> handle() { return Handle<GameObject>(this); }

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);

  Transform& transform() const { return *transform_; }

  // The scene of the root object ("DontDestroyOnLoad" for kept objects).
  const std::string& scene_name() const;

  template <class T, class... Args>
  T* add_component(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned), detail::passes_of<T>());
    return raw;
  }
  // Used by ENGINE_CLONEABLE.
  template <class T>
  T* add_component_copy(const T& source) {
    return add_component<T>(source);
  }

  template <class T>
  T* get_component() const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = c->template as<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* get_component_exact() const {
    for (auto& c : components_)
      if (!c->destroying_ && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = c->template as<T>()) out.push_back(t);
    return out;
  }
  // Depth first, this object before its children.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  // This object, then its ancestors.
  template <class T>
  T* get_component_in_parent(bool include_inactive = false) const;

  std::size_t component_count() const { return components_.size(); }
  Component* component_at(std::size_t i) const { return components_[i].get(); }

  // Immediate removal (on_disable, on_destroy); the transform cannot be removed.
  void remove_component(Component* component) { Object::destroy_immediate(component); }

  // Finds an active object by name anywhere (first in creation order).
  static GameObject* find(std::string_view name);

 private:
  friend class World;
  friend class Transform;
  friend class SceneManager;
  explicit GameObject(std::string name);
  void attach(std::unique_ptr<Component> component, std::uint8_t passes);
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;

  std::string tag_ = "Untagged";
  std::string scene_;  // meaningful on roots
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t world_index_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool building_ = false;    // being built by a template or scene: callbacks wait
  bool destroying_ = false;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T>
void GameObject::collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const {
  if (!include_inactive && !active_in_hierarchy_) return;
  for (auto& c : components_) {
    if (c->destroying_) continue;
    if (auto* t = c->template as<T>()) {
      out.push_back(t);
      if (first_only) return;
    }
  }
  for (std::size_t i = 0; i < transform_->child_count(); ++i) {
    transform_->child(i)->game_object()->collect_in_children(out, include_inactive, first_only);
    if (first_only && !out.empty()) return;
  }
}

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
  std::vector<T*> out;
  collect_in_children(out, include_inactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  collect_in_children(out, include_inactive, false);
  return out;
}

template <class T>
T* GameObject::get_component_in_parent(bool include_inactive) const {
  for (const GameObject* o = this; o; o = o->transform_->parent() ? o->transform_->parent()->game_object() : nullptr) {
    if (!include_inactive && !o->active_in_hierarchy_) continue;
    if (T* t = o->get_component<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
