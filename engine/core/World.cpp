#include "engine/core/World.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TreeStructure.h"

namespace engine {
namespace {
// The components of one object as they were before their callbacks ran (a callback may add or remove some). Most
// objects have a few, which stay off the heap.
class ComponentSnapshot {
 public:
  explicit ComponentSnapshot(const std::vector<std::unique_ptr<Component>>& components) : size_(components.size()) {
    if (size_ > kInline) spill_.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) {
      Handle<Component> h(components[i].get());
      if (size_ > kInline) {
        spill_.push_back(h);
      } else {
        inline_[i] = h;
      }
    }
  }
  std::size_t size() const { return size_; }
  Component* get(std::size_t i) const { return (size_ > kInline ? spill_[i] : inline_[i]).get(); }

 private:
  static constexpr std::size_t kInline = 8;
  std::size_t size_;
  std::array<Handle<Component>, kInline> inline_{};
  std::vector<Handle<Component>> spill_;
};
}  // namespace

World& World::instance() {
  static World world;
  return world;
}

void World::add_object(GameObject* object) {
  object->world_index_ = objects_.size();
  objects_.push_back(object);
  ++live_objects_;
  if (build_depth_ > 0) {
    object->building_ = true;
    built_.push_back(object->handle());
  }
}

void World::add_component(Component* component) {
  component->world_index_ = components_.size();
  components_.push_back(component);
}

void World::drop_object(GameObject* object) {
  if (object->world_index_ < objects_.size() && objects_[object->world_index_] == object) {
    objects_[object->world_index_] = nullptr;
    --live_objects_;
    ++dead_entries_;
  }
}

void World::drop_component(Component* component) {
  if (component->world_index_ < components_.size() && components_[component->world_index_] == component) {
    if (component->enable_delivered_) forget_delivered(component->world_index_, component->passes_);
    components_[component->world_index_] = nullptr;
    ++dead_entries_;
  }
  if (compaction_due()) compact();
}

bool World::compaction_due() const {
  return dead_entries_ > 256 && dead_entries_ > (objects_.size() + components_.size()) / 2;
}

void World::compact() {
  // A running pass walks indexes into components_: it compacts when the outermost pass ends.
  if (pass_depth_ > 0) return;
  std::erase(objects_, nullptr);
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->world_index_ = i;
  std::erase(components_, nullptr);
  delivered_.clear();
  fixed_delivered_.clear();
  update_delivered_.clear();
  late_delivered_.clear();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    c.world_index_ = i;
    if (!c.enable_delivered_) continue;
    const auto index = static_cast<std::uint32_t>(i);
    delivered_.push_back(index);
    if (c.passes_ & detail::kFixedUpdatePass) fixed_delivered_.push_back(index);
    if (c.passes_ & detail::kUpdatePass) update_delivered_.push_back(index);
    if (c.passes_ & detail::kLateUpdatePass) late_delivered_.push_back(index);
  }
  dead_entries_ = 0;
}

namespace {
void insert_sorted(std::vector<std::uint32_t>& list, std::uint32_t index) {
  // Mostly a new component, last in the list.
  if (list.empty() || list.back() < index) {
    list.push_back(index);
  } else {
    list.insert(std::lower_bound(list.begin(), list.end(), index), index);
  }
}

void erase_sorted(std::vector<std::uint32_t>& list, std::uint32_t index) {
  const auto at = std::lower_bound(list.begin(), list.end(), index);
  if (at != list.end() && *at == index) list.erase(at);
}
}  // namespace

void World::set_delivered(Component& component, bool delivered) {
  if (component.enable_delivered_ == delivered) return;
  component.enable_delivered_ = delivered;
  const std::size_t i = component.world_index_;
  // Transforms are in no list and in no pass.
  if (i >= components_.size() || components_[i] != &component) return;
  if (!delivered) {
    forget_delivered(i, component.passes_);
    return;
  }
  const auto index = static_cast<std::uint32_t>(i);
  insert_sorted(delivered_, index);
  if (component.passes_ & detail::kFixedUpdatePass) insert_sorted(fixed_delivered_, index);
  if (component.passes_ & detail::kUpdatePass) insert_sorted(update_delivered_, index);
  if (component.passes_ & detail::kLateUpdatePass) insert_sorted(late_delivered_, index);
}

void World::forget_delivered(std::size_t i, std::uint8_t passes) {
  const auto index = static_cast<std::uint32_t>(i);
  erase_sorted(delivered_, index);
  if (passes & detail::kFixedUpdatePass) erase_sorted(fixed_delivered_, index);
  if (passes & detail::kUpdatePass) erase_sorted(update_delivered_, index);
  if (passes & detail::kLateUpdatePass) erase_sorted(late_delivered_, index);
}

void World::begin_build() { ++build_depth_; }

void World::end_build() {
  if (build_depth_ == 0 || --build_depth_ > 0) return;
  auto batch = std::move(built_);
  built_.clear();
  std::vector<GameObject*> live;
  for (auto& h : batch)
    if (GameObject* o = h.get()) {
      o->building_ = false;
      live.push_back(o);
    }
  // Wake each batch root's subtree in order; a root is one whose parent is not in the batch.
  std::vector<Handle<GameObject>> order;
  for (GameObject* o : live) {
    Transform* p = o->transform().parent();
    bool batch_child = p && std::find(live.begin(), live.end(), p->game_object()) != live.end();
    if (!batch_child) collect_subtree(*o, order);
  }
  for (auto& h : order) {
    GameObject* o = h.get();
    if (!o) continue;
    const ComponentSnapshot comps(o->components_);
    for (std::size_t k = 0; k < comps.size(); ++k)
      if (Component* c = comps.get(k)) sync(*c);
  }
}

void World::collect_subtree(GameObject& root, std::vector<Handle<GameObject>>& out) const {
  out.push_back(root.handle());
  Transform& t = root.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) collect_subtree(*t.child(i)->game_object(), out);
}

void World::sync(Component& c) {
  Handle<Component> self(&c);
  GameObject* go = c.game_object_;
  if (!go || go->building_ || go->destroying_ || c.destroying_) return;
  if (go->active_in_hierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    pending_start_.push_back(self);
    start_recheck_ = true;
    guarded([&] { c.awake(); });
    if (!self) return;
  }
  bool want = c.awoken_ && go->active_in_hierarchy_ && c.enabled_ && !c.destroying_ && !go->destroying_;
  if (want && !c.enable_delivered_) {
    set_delivered(c, true);
    // Only a component still waiting for its start gives the start pass something new to do.
    if (!c.started_) start_recheck_ = true;
    guarded([&] { c.on_enable(); });
  } else if (!want && c.enable_delivered_) {
    set_delivered(c, false);
    guarded([&] { c.on_disable(); });
  }
}

void World::refresh_activation(GameObject& object) {
  // First settle every flag of the subtree, then deliver, so callbacks see the
  // final state and may change it again safely.
  std::vector<std::pair<Handle<GameObject>, bool>> changed;  // with the object's new active_in_hierarchy
  changed.reserve(8);
  auto walk = [&](auto& self, GameObject& o, bool parent_active) -> void {
    bool active = parent_active && o.active_self_;
    if (active == o.active_in_hierarchy_) return;
    o.active_in_hierarchy_ = active;
    changed.emplace_back(o.handle(), active);
    Transform& t = o.transform();
    for (std::size_t i = 0; i < t.child_count(); ++i) self(self, *t.child(i)->game_object(), active);
  };
  Transform* parent = object.transform().parent();
  walk(walk, object, parent ? parent->game_object()->active_in_hierarchy_ : true);

  for (std::size_t i = 0; i < changed.size(); ++i) {
    GameObject* o = changed[i].first.get();
    if (!o || o->building_) continue;
    const ComponentSnapshot comps(o->components_);
    for (std::size_t k = 0; k < comps.size(); ++k)
      if (Component* c = comps.get(k)) sync(*c);
    if (!changed[i].second)
      for (std::size_t k = 0; k < comps.size(); ++k)
        if (Component* c = comps.get(k)) RoutineScheduler::instance().stop_all(c->instance_id());
  }
}

void World::destroy_later(GameObject* object, float delay) {
  if (!object) return;
  destroy_queue_.push_back({object->handle(), {}, Time::state().time + std::max(0.f, delay)});
}

void World::destroy_later(Component* component, float delay) {
  if (!component) return;
  destroy_queue_.push_back({{}, Handle<Component>(component), Time::state().time + std::max(0.f, delay)});
}

void World::destroy_now(GameObject* object) {
  if (!object || object->destroying_) return;
  // Whatever was derived from the tree (rects, the main camera) stops holding now, a root's tree included.
  TreeStructure::changed();
  TreeChanges::changed(*object);
  std::vector<Handle<GameObject>> tree;
  collect_subtree(*object, tree);
  for (auto& h : tree)
    if (GameObject* o = h.get()) o->destroying_ = true;

  // Disabled before destroy, then destroyed; parents first in both rounds.
  for (auto& h : tree) {
    GameObject* o = h.get();
    if (!o) continue;
    const ComponentSnapshot comps(o->components_);
    for (std::size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps.get(k);
      if (c && c->enable_delivered_) {
        set_delivered(*c, false);
        guarded([&] { c->on_disable(); });
      }
    }
  }
  for (auto& h : tree) {
    GameObject* o = h.get();
    if (!o) continue;
    const ComponentSnapshot comps(o->components_);
    for (std::size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps.get(k);
      if (!c) continue;
      RoutineScheduler::instance().stop_all(c->instance_id());
      if (c->awoken_) {
        c->awoken_ = false;
        guarded([&] { c->on_destroy(); });
      }
      c->end_subscriptions();
    }
  }

  if (!object->handle()) return;
  if (Transform* p = object->transform().parent_) {
    TreeStructure::changed();
    TreeChanges::changed(*p->game_object());
    p->detach_child(&object->transform());
  }
  object->transform().parent_ = nullptr;
  // Take the subtree as it is now: handlers may have added children meanwhile.
  std::vector<Handle<GameObject>> doomed;
  collect_subtree(*object, doomed);
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    GameObject* o = it->get();
    if (!o) continue;
    for (auto& c : o->components_) {
      RoutineScheduler::instance().stop_all(c->instance_id());
      drop_component(c.get());
    }
    drop_object(o);
    delete o;
  }
}

void World::destroy_now(Component* component) {
  if (!component || component->destroying_) return;
  GameObject* go = component->game_object_;
  if (dynamic_cast<Transform*>(component)) {
    Log::error("a Transform cannot be removed from its object; destroy the object instead");
    return;
  }
  Handle<Component> self = Handle<Component>(component);
  const std::uint64_t id = component->instance_id();
  TreeStructure::changed();
  TreeChanges::changed(*go);
  component->destroying_ = true;
  if (component->enable_delivered_) {
    set_delivered(*component, false);
    guarded([&] { component->on_disable(); });
  }
  RoutineScheduler::instance().stop_all(id);
  if (self && component->awoken_) {
    component->awoken_ = false;
    guarded([&] { component->on_destroy(); });
  }
  if (!self) return;  // its object went with it
  component->end_subscriptions();
  RoutineScheduler::instance().stop_all(id);
  TreeStructure::changed();
  TreeChanges::changed(*go);
  drop_component(component);
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == component; });
  if (it != list.end()) {
    auto owned = std::move(*it);
    list.erase(it);
  }
}

void World::process_destroy_queue() {
  // Handlers may queue more; those due now go in this frame too.
  for (int round = 0; round < 16 && !destroy_queue_.empty(); ++round) {
    double now = Time::state().time;
    std::vector<Doomed> due;
    std::vector<Doomed> later;
    for (auto& d : destroy_queue_) (d.due <= now + 1e-9 ? due : later).push_back(std::move(d));
    destroy_queue_ = std::move(later);
    if (due.empty()) break;
    for (auto& d : due) {
      if (GameObject* o = d.object.get()) destroy_now(o);
      if (Component* c = d.component.get()) destroy_now(c);
    }
  }
}

template <class F>
void World::walk_delivered(const std::vector<std::uint32_t>& list, F&& f) {
  // The walk takes the components delivered when it begins, in creation order: those woken or enabled during it
  // wait for the next walk. A dead one's place stays empty (nullptr) and no place is reused while a walk runs.
  if (pass_lists_.size() <= static_cast<std::size_t>(pass_depth_)) pass_lists_.emplace_back();
  std::vector<std::uint32_t>& order = pass_lists_[static_cast<std::size_t>(pass_depth_)];
  order.assign(list.begin(), list.end());
  struct Depth {
    World& world;
    explicit Depth(World& w) : world(w) { ++world.pass_depth_; }
    ~Depth() {
      if (--world.pass_depth_ == 0 && world.compaction_due()) world.compact();
    }
  } depth(*this);
  for (std::uint32_t i : order) {
    Component* c = components_[i];
    // Destroyed (its place emptied) or disabled since the walk began.
    if (c && c->enable_delivered_) f(*c);
  }
}

template <class F>
void World::each_delivered(const std::vector<std::uint32_t>& list, F&& f) {
  walk_delivered(list, [&](Component& c) {
    // Not yet started, or switched off (or dying) with its disable still to come.
    if (!c.started_ || c.destroying_ || !c.enabled_ || !c.game_object_ || !c.game_object_->active_in_hierarchy_) return;
    guarded([&] { f(c); });
  });
}

void World::start_pass() {
  // A waiting component (awoken, then switched off before its start, as pooled objects are) can start only once
  // its enable is delivered: without a delivery since the last pass there is nothing new to start.
  if (pending_start_.empty() || !start_recheck_) return;
  start_recheck_ = false;
  auto pending = std::move(pending_start_);
  pending_start_.clear();
  std::vector<Handle<Component>> waiting;
  for (auto& h : pending) {
    Component* c = h.get();
    if (!c || c->started_ || c->destroying_) continue;
    if (!c->enable_delivered_ || !c->is_active_and_enabled()) {
      waiting.push_back(h);
      continue;
    }
    c->started_ = true;
    guarded([&] { c->start(); });
  }
  // Those still waiting keep their place ahead of components woken during the pass.
  waiting.insert(waiting.end(), pending_start_.begin(), pending_start_.end());
  pending_start_ = std::move(waiting);
}

void World::fixed_update_pass() {
  each_delivered(fixed_delivered_, [](Component& c) { c.fixed_update(); });
}
void World::update_pass() {
  each_delivered(update_delivered_, [](Component& c) { c.update(); });
}
void World::late_update_pass() {
  each_delivered(late_delivered_, [](Component& c) { c.late_update(); });
}

void World::broadcast_focus(bool focused) {
  walk_delivered(delivered_, [&](Component& c) { guarded([&] { c.on_application_focus(focused); }); });
}

void World::broadcast_pause(bool paused) {
  walk_delivered(delivered_, [&](Component& c) { guarded([&] { c.on_application_pause(paused); }); });
}

void World::broadcast_quit() {
  std::vector<Handle<Component>> all;
  for (Component* c : components_)
    if (c && c->awoken_) all.push_back(Handle<Component>(c));
  for (auto& h : all)
    if (Component* c = h.get()) guarded([&] { c->on_application_quit(); });
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (GameObject* o : objects_)
    if (o && !o->transform().parent()) out.push_back(o);
  return out;
}

void World::destroy_scene_objects(bool keep_kept) {
  std::vector<Handle<GameObject>> doomed;
  for (GameObject* o : roots())
    if (!keep_kept || o->scene_ != kKeptScene) doomed.push_back(o->handle());
  for (auto& h : doomed)
    if (GameObject* o = h.get()) destroy_now(o);
}

void World::reset() {
  build_depth_ = 0;
  built_.clear();
  // Callbacks may make new objects while dying; go round until none are left.
  for (int round = 0; round < 8 && live_objects_ > 0; ++round) destroy_scene_objects(false);
  destroy_queue_.clear();
  pending_start_.clear();
  start_recheck_ = false;
  compact();
  active_scene_.clear();
}

}  // namespace engine
