/*
 * Keeps the registered builders, the queue of requested loads and the loaded event in one static
 * state, and swaps scenes. Requests only join the queue; process_pending takes them from the front
 * and passes each to switch_to, which destroys the old objects, runs the builder and raises the
 * event. load_scene_now goes straight to switch_to.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct SceneState {
  std::map<std::string, SceneManager::Builder, std::less<>> scenes;
  std::vector<std::shared_ptr<SceneLoadOperation>> pending;
  Event<const std::string&> loaded;
};
SceneState& state() {
  static SceneState s;
  return s;
}
}  // namespace

void SceneManager::register_scene(std::string name, Builder builder) { state().scenes[std::move(name)] = std::move(builder); }

bool SceneManager::has_scene(std::string_view name) { return state().scenes.find(name) != state().scenes.end(); }

void SceneManager::load_scene(std::string_view name) { load_scene_async(name); }

std::shared_ptr<SceneLoadOperation> SceneManager::load_scene_async(std::string_view name) {
  if (!has_scene(name)) {
    Log::errorf("scene '{}' is not registered", name);
    return nullptr;
  }
  auto op = std::make_shared<SceneLoadOperation>(std::string(name));
  state().pending.push_back(op);
  return op;
}

// Leaves the queue alone: a load requested earlier still switches at the end of the frame and
// replaces the scene built here.
bool SceneManager::load_scene_now(std::string_view name) {
  if (!has_scene(name)) {
    Log::errorf("scene '{}' is not registered", name);
    return false;
  }
  switch_to(std::string(name));
  return true;
}

const std::string& SceneManager::active_scene_name() { return World::instance().active_scene(); }

void SceneManager::dont_destroy_on_load(GameObject* object) {
  if (!object) return;
  Transform* root = object->transform().root();
  // The mark goes on the root, whichever object of the tree was passed in.
  root->game_object()->scene_ = World::kKeptScene;
}

Event<const std::string&>& SceneManager::scene_loaded() { return state().loaded; }

bool SceneManager::has_pending() { return !state().pending.empty(); }

void SceneManager::process_pending() {
  auto& pending = state().pending;
  // In request order; a held load keeps the ones behind it waiting.
  while (!pending.empty()) {
    auto op = pending.front();
    if (op->progress_ < 0.9f) op->progress_ = 0.9f;
    if (!op->allow_) return;
    // Removed before the switch, so a load requested by the builder or a listener queues behind
    // the rest, and this same loop reaches it.
    pending.erase(pending.begin());
    switch_to(op->scene_);
    // Set after the switch, so scene_loaded listeners still see progress 0.9 and is_done() false.
    op->progress_ = 1;
    op->done_ = true;
  }
}

void SceneManager::switch_to(const std::string& name) {
  auto it = state().scenes.find(name);
  if (it == state().scenes.end()) return;
  // A copy, because a builder that registers its own name again would otherwise replace the
  // function while it runs.
  Builder builder = it->second;
  World& world = World::instance();
  world.destroy_scene_objects(true);
  world.set_active_scene(name);
  world.begin_build();
  World::guarded(builder);
  world.end_build();
  Log::infof("scene '{}' loaded", name);
  state().loaded.invoke(name);
}

void SceneManager::reset(bool forget_registrations) {
  // A caller still holding a dropped operation never sees it done.
  state().pending.clear();
  state().loaded.clear();
  if (forget_registrations) state().scenes.clear();
}

}  // namespace engine
