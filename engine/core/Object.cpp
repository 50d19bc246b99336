/*
 * Ties each object's lifetime to a registry slot, taken during construction and given back in the
 * destructor, and forwards the destroy calls to the World.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The counter is not atomic, so objects must be created on one thread.
std::uint64_t next_instance_id() {
  static std::uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)), instance_id_(next_instance_id()), registry_id_(ObjectRegistry::instance().add(this)) {}

// Delegates so the copy never shares the source's slot, which its destructor would free.
Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() { ObjectRegistry::instance().remove(registry_id_); }

void Object::destroy(GameObject* object, float delay) { World::instance().destroy_later(object, delay); }
void Object::destroy(Component* component, float delay) { World::instance().destroy_later(component, delay); }
void Object::destroy_immediate(GameObject* object) { World::instance().destroy_now(object); }
void Object::destroy_immediate(Component* component) { World::instance().destroy_now(component); }

}  // namespace engine
