#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

class Component;
class GameObject;

// Every live object and component, the lifecycle bookkeeping and the per-frame
// passes. The frame loop drives it; objects talk to it as they change.
class World {
 public:
  static constexpr const char* kKeptScene = "DontDestroyOnLoad";

  static World& instance();

  // Calls one lifecycle callback; an exception is logged and the frame goes on.
  template <class F>
  static void guarded(F&& f) noexcept {
    try {
      f();
    } catch (const std::exception& e) {
      Log::exception(e);
    } catch (...) {
      Log::exception("unknown exception in a callback");
    }
  }

  // Objects made between begin_build and the outermost end_build get no
  // callbacks until then; then the whole batch wakes, parents before children.
  void begin_build();
  void end_build();
  bool building() const { return build_depth_ > 0; }

  // Brings the object's subtree in line after set_active / set_parent.
  void refresh_activation(GameObject& object);
  // Brings one component's delivered state in line with what it should be.
  void sync(Component& component);

  void destroy_later(GameObject* object, float delay);
  void destroy_later(Component* component, float delay);
  void destroy_now(GameObject* object);
  void destroy_now(Component* component);
  void process_destroy_queue();

  void start_pass();
  void fixed_update_pass();
  void update_pass();
  void late_update_pass();
  void broadcast_focus(bool focused);
  void broadcast_pause(bool paused);
  void broadcast_quit();

  // Root objects in creation order.
  std::vector<GameObject*> roots() const;
  std::size_t object_count() const { return live_objects_; }
  const std::vector<GameObject*>& objects() const { return objects_; }

  // Destroys every root not kept across loads (keep_kept) or every root.
  void destroy_scene_objects(bool keep_kept);

  const std::string& active_scene() const { return active_scene_; }
  void set_active_scene(std::string name) { active_scene_ = std::move(name); }

  // Everything gone, for shutdown and tests.
  void reset();

 private:
  friend class GameObject;
  friend class Component;

  void add_object(GameObject* object);
  void add_component(Component* component);
  void drop_object(GameObject* object);
  void drop_component(Component* component);
  void compact();
  bool compaction_due() const;
  void set_delivered(Component& component, bool delivered);
  void forget_delivered(std::size_t index, std::uint8_t passes);
  // Calls f on every component of `list` whose enable was delivered when the walk began and still is when its turn
  // comes.
  template <class F>
  void walk_delivered(const std::vector<std::uint32_t>& list, F&& f);
  template <class F>
  void each_delivered(const std::vector<std::uint32_t>& list, F&& f);
  void collect_subtree(GameObject& root, std::vector<Handle<GameObject>>& out) const;

  std::vector<GameObject*> objects_;    // creation order, nullptr where dead
  std::vector<Component*> components_;  // creation order, nullptr where dead
  // Indexes into components_ of those whose enable is delivered, ascending: a pass copies it instead of looking
  // at every component.
  std::vector<std::uint32_t> delivered_;
  // The same per frame step (fixed, update, late update), of the components whose class has its own code for it.
  std::vector<std::uint32_t> fixed_delivered_, update_delivered_, late_delivered_;
  // Per pass depth, the indexes a pass walks; kept between frames so a pass allocates nothing. Indexes stay good
  // while any pass runs, as compaction waits for the outermost one to end.
  std::deque<std::vector<std::uint32_t>> pass_lists_;
  int pass_depth_ = 0;
  std::vector<Handle<Component>> pending_start_;
  // A component woke, or one not started yet had its enable delivered, since the last start pass.
  bool start_recheck_ = false;
  std::size_t live_objects_ = 0;
  std::size_t dead_entries_ = 0;

  struct Doomed {
    Handle<GameObject> object;
    Handle<Component> component;
    double due = 0;
  };
  std::vector<Doomed> destroy_queue_;

  int build_depth_ = 0;
  std::vector<Handle<GameObject>> built_;
  std::string active_scene_;
};

}  // namespace engine
