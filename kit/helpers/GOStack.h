#pragma once

#include <list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

// A pool of objects made from one template: Get hands out the first resting (inactive) one and makes a new one
// when all are out. The caller activates what it gets and deactivates it to give it back; the pool only grows.
template <class T>
class GOStack {
 public:
  void Init(std::string prefab, engine::Transform* parent, int size) {
    this->prefab = std::move(prefab);
    this->parent = parent ? parent->handle<engine::Transform>() : engine::Handle<engine::Transform>();
    for (int i = 0; i < size; ++i) CreateObject();
  }

  // A new pooled object, inactive; null when the template makes no T.
  T* CreateObject() {
    engine::GameObject* object = engine::Templates::instantiate(prefab, parent.get());
    T* component = object ? object->get_component<T>() : nullptr;
    if (!component) return nullptr;
    object->set_active(false);
    objects.push_back(engine::Handle<T>(component));
    return component;
  }

  // The first resting object in creation order, else a new one.
  T* Get() {
    for (const auto& object : objects)
      if (object && !object->game_object()->active_self()) return object.get();
    return CreateObject();
  }

  // Every pooled object at rest.
  void Reset() {
    for (const auto& object : objects)
      if (object) object->game_object()->set_active(false);
  }

  std::size_t Count() const { return objects.size(); }
  const std::list<engine::Handle<T>>& Objects() const { return objects; }

 private:
  std::string prefab;
  engine::Handle<engine::Transform> parent;
  std::list<engine::Handle<T>> objects;
};
