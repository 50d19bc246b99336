/*
 * Ties a component to the rest of the engine: its type name, whether it is active, the routines it
 * starts and the event handlers it keeps. A change of the enabled flag is passed on to the World,
 * and routines go to the RoutineScheduler under the component's instance id. Without a game object
 * a component has no transform and counts as inactive.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() : Object({}) {}

// Of this class's own fields only the flag is taken over. Owner, subscriptions and lifecycle flags
// start afresh, so the copy does not hold its source's handlers.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const char* Component::type_name() const {
  // The demangled C++ name, made once per type.
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_info& info = typeid(*this);
  auto it = names.find(info);
  if (it == names.end()) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with std::free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    it = names.emplace(info, status == 0 && text ? std::string(text.get()) : std::string(info.name())).first;
  }
  // The pointer stays good: entries are never removed, and a rehash leaves the map's nodes in
  // place.
  return it->second.c_str();
}

Transform* Component::transform() const { return game_object_ ? &game_object_->transform() : nullptr; }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (game_object_) {
    TreeChanges::changed(*game_object_);
    World::instance().sync(*this);
  }
}

bool Component::is_active_and_enabled() const {
  return enabled_ && game_object_ && game_object_->active_in_hierarchy() && !destroying_;
}

void Component::keep(Subscription subscription) {
  // Handlers their event dropped since (removed, cleared, or the event gone) need no keeping.
  std::erase_if(subscriptions_, [](const Subscription& s) { return !s.active(); });
  subscriptions_.push_back(std::move(subscription));
}

bool Component::clone_into(GameObject&) const { return false; }

RoutineHandle Component::start_routine(Routine routine) {
  if (!is_active_and_enabled()) {
    Log::errorf("routine not started: {} is inactive", game_object_ ? game_object_->name() : std::string("component"));
    return {};
  }
  return RoutineScheduler::instance().start(instance_id(), std::move(routine));
}

void Component::stop_routine(RoutineHandle handle) { RoutineScheduler::instance().stop(handle); }

void Component::stop_all_routines() { RoutineScheduler::instance().stop_all(instance_id()); }

}  // namespace engine
