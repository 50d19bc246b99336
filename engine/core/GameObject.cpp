/*
 * Builds scene objects and their components, and reports changes to the World and the tree
 * trackers. create() registers the object first, then attaches its Transform, then sets the
 * parent. Components added later through add_component() pass through attach() as well.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Transform.h"
#include "engine/core/TreeChanges.h"
#include "engine/core/TreeStructure.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

// Popped one by one because a vector does not promise the order in which it destroys its elements.
GameObject::~GameObject() {
  // Components go in reverse order; the transform last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::create(std::string name, Transform* parent) {
  World& world = World::instance();
  auto* object = new GameObject(std::move(name));
  object->scene_ = world.active_scene();
  world.add_object(object);
  auto transform = std::make_unique<Transform>();
  // Set before attach(), which compares against it to keep the transform out of the passes.
  object->transform_ = transform.get();
  object->attach(std::move(transform), 0);
  if (parent) object->transform_->set_parent(parent, false);
  return object;
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t passes) {
  Component* c = component.get();
  c->game_object_ = this;
  c->passes_ = passes;
  // typeid of the object, not of the pointer, gives the concrete class.
  c->kind_ = detail::ComponentKind::of(typeid(*c));
  c->set_name(name());
  components_.push_back(std::move(component));
  TreeStructure::changed();
  TreeChanges::changed(*this);
  // Transforms have no callbacks: keeping them out of the passes halves their cost.
  if (c == transform_) return;
  // The component is already stored and linked to its object here, so code run by these calls can
  // find it.
  World::instance().add_component(c);
  World::instance().sync(*c);
}

void GameObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  TreeChanges::changed(*this);
  World::instance().refresh_activation(*this);
}

// Only the root's scene_ counts; a child's own value is ignored.
const std::string& GameObject::scene_name() const {
  const Transform* t = transform_;
  while (t->parent()) t = t->parent();
  return t->game_object()->scene_;
}

// A linear walk over the World's objects, which may hold null entries.
GameObject* GameObject::find(std::string_view name) {
  for (GameObject* o : World::instance().objects())
    if (o && !o->destroying_ && o->active_in_hierarchy_ && o->name() == name) return o;
  return nullptr;
}

}  // namespace engine
