#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/ObjectRegistry.h"

namespace engine {

class Object;

// A weak reference to an Object (T = GameObject or any component type):
// get() answers nullptr once the object is destroyed, never a dangling pointer.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: lets `Handle<T> h = nullptr` read naturally
  explicit Handle(T* object) {
    if (object) id_ = object->registry_id();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : id_(other.id()) {}  // NOLINT: upcast like a pointer

  T* get() const {
    Object* o = ObjectRegistry::instance().get(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Equal when they name the same object; two handles to destroyed objects differ
  // only by which object they once named.
  bool operator==(const Handle& o) const { return id_.slot == o.id_.slot && id_.generation == o.id_.generation; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const T* p) const { return get() == p; }

  void reset() { id_ = {}; }
  ObjectRegistry::Id id() const { return id_; }

 private:
  ObjectRegistry::Id id_{};
};

}  // namespace engine
