#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ObjectRegistry.h"

namespace engine {

template <class T>
class Handle;
class GameObject;
class Component;

// Base of scene objects and components: a name, a unique never-reused id and a
// registry slot that handles point at.
class Object {
 public:
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  std::uint64_t instance_id() const { return instance_id_; }
  ObjectRegistry::Id registry_id() const { return registry_id_; }

  template <class T>
  Handle<T> handle();

  // Deferred to the end of the frame, or after `delay` scaled seconds.
  static void destroy(GameObject* object, float delay = 0);
  static void destroy(Component* component, float delay = 0);
  static void destroy_immediate(GameObject* object);
  static void destroy_immediate(Component* component);

 protected:
  explicit Object(std::string name);
  // A copy is a new object: same name, its own id and slot.
  Object(const Object& other);

 private:
  std::string name_;
  std::uint64_t instance_id_;
  ObjectRegistry::Id registry_id_;
};

}  // namespace engine

#include "engine/core/Handle.h"

namespace engine {
template <class T>
Handle<T> Object::handle() {
  return Handle<T>(dynamic_cast<T*>(this));
}
}  // namespace engine
