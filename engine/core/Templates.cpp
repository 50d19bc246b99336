/*
 * Makes object trees, either by running a builder registered under a path or by copying a live
 * object. Both routes work inside a BuildScope, so waking waits until the tree is complete, and
 * both return through a handle, because the new root may be gone by then. The path overloads
 * differ only in the placing step they pass to build.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, Templates::Builder, std::less<>>& registry() {
  static std::map<std::string, Templates::Builder, std::less<>> builders;
  return builders;
}

// Everything made inside wakes together when the outermost build ends.
struct BuildScope {
  BuildScope() { World::instance().begin_build(); }
  ~BuildScope() { World::instance().end_build(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Runs `place` last, once the root has its parent: a world position is converted through that
// parent, and sibling order needs one.
template <class Place>
GameObject* build(std::string_view path, Transform* parent, Place&& place) {
  auto it = registry().find(path);
  if (it == registry().end()) {
    Log::errorf("no template at '{}'", path);
    return nullptr;
  }
  Templates::Builder builder = it->second;  // the builder may register templates itself
  Handle<GameObject> root;
  {
    BuildScope scope;
    // The last path part becomes the name: "ui/menus/Shop" gives "Shop". Without a slash, rfind
    // gives npos, which plus 1 wraps to 0, so the whole path is used.
    GameObject* made = GameObject::create(std::string(path.substr(path.rfind('/') + 1)));
    root = made->handle();
    World::guarded([&] { builder(*made); });
    // The builder may have destroyed its own root. The scope's destructor still ends the build on
    // this return.
    if (!root) return nullptr;
    // Read after the builder ran, so a name it set is kept: "Shop" becomes "Shop(Clone)".
    made->set_name(made->name() + "(Clone)");
    if (parent) made->transform().set_parent(parent, false);
    place(*made);
  }
  // Read after the scope has closed, since code run on waking may destroy the object; the result
  // is then null.
  return root.get();
}

// Copies depth first: transform values, then components, then children. Children keep their plain
// names; only the caller renames the root.
GameObject* clone_tree(const GameObject& source, Transform* parent) {
  GameObject* copy = GameObject::create(source.name(), parent);
  copy->set_tag(source.tag());
  Transform& from = source.transform();
  Transform& to = copy->transform();
  to.set_local_position(from.local_position());
  to.set_local_euler_angles(from.local_euler_angles());
  to.set_local_scale(from.local_scale());
  // Starts at 1 and passes over component 0; the transform's values are already copied above.
  for (std::size_t i = 1; i < source.component_count(); ++i) {
    const Component* c = source.component_at(i);
    World::guarded([&] { c->clone_into(*copy); });
  }
  for (std::size_t i = 0; i < from.child_count(); ++i) clone_tree(*from.child(i)->game_object(), &to);
  // The object's own flag, not the state inherited from its parents, so a copy under another
  // parent follows that parent.
  copy->set_active(source.active_self());
  return copy;
}
}  // namespace

void Templates::register_template(std::string path, Builder builder) {
  registry()[std::move(path)] = std::move(builder);
}

std::vector<std::string> Templates::paths() {
  std::vector<std::string> out;
  for (const auto& [path, builder] : registry()) out.push_back(path);
  return out;
}

bool Templates::has(std::string_view path) { return registry().find(path) != registry().end(); }

void Templates::clear() { registry().clear(); }

GameObject* Templates::instantiate(std::string_view path, Transform* parent) {
  return build(path, parent, [](GameObject&) {});
}

GameObject* Templates::instantiate(std::string_view path, Transform* parent, Vector3 local_position) {
  return build(path, parent, [&](GameObject& o) { o.transform().set_local_position(local_position); });
}

GameObject* Templates::instantiate_at_world(std::string_view path, Vector3 world_position, Transform* parent) {
  return build(path, parent, [&](GameObject& o) { o.transform().set_position(world_position); });
}

GameObject* Templates::instantiate_reset(std::string_view path, Transform* parent, bool as_first_sibling) {
  return build(path, parent, [&](GameObject& o) {
    // Rotation is not touched, so the builder's own stays.
    o.transform().set_local_position({0, 0, 0});
    o.transform().set_local_scale(Vector3::one());
    if (as_first_sibling) o.transform().set_as_first_sibling();
  });
}

GameObject* Templates::instantiate(const GameObject& live, Transform* parent) {
  Handle<GameObject> root;
  {
    BuildScope scope;
    GameObject* copy = clone_tree(live, parent);
    copy->set_name(live.name() + "(Clone)");
    root = copy->handle();
  }
  return root.get();
}

}  // namespace engine
