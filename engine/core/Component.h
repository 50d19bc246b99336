#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ComponentKind.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Gives a component type its stable full name for catalogue lookups.
#define ENGINE_COMPONENT(Type, FullName)                                      \
 public:                                                                      \
  static const char* type_name_static() { return FullName; }                  \
  const char* type_name() const override { return type_name_static(); }       \
                                                                              \
 private:

// For plainly copyable components: live clones copy them with their state.
#define ENGINE_CLONEABLE(Type)                                                      \
 public:                                                                            \
  bool clone_into(::engine::GameObject& target) const override {                     \
    target.add_component_copy<Type>(*this);                                \
    return true;                                                                    \
  }                                                                                 \
                                                                                    \
 private:

class Component : public Object {
 public:
  ~Component() override;

  // Full type name; types without ENGINE_COMPONENT answer their C++ name.
  virtual const char* type_name() const;

  GameObject* game_object() const { return game_object_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool is_active_and_enabled() const;
  bool started() const { return started_; }

  // Live clones: add a copy of this component to `target`; false = not cloned.
  virtual bool clone_into(GameObject& target) const;

  // This component as a T (a base class or an interface it implements), or null. Answered by type key once the
  // component is on an object: the class hierarchy is walked once per class and T, not on every call.
  template <class T>
  T* as();

  // A handler that lives as long as this component: it ends right after on_destroy (or with the component, if it
  // never had one) and runs no more from then on, not even in a raise under way. Capturing `this` is safe.
  template <class... Args>
  void subscribe(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    keep(event.subscribe(std::move(handler)));
  }

  RoutineHandle start_routine(Routine routine);
  void stop_routine(RoutineHandle handle);
  void stop_all_routines();

  // Lifecycle, empty by default.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}
  virtual void on_application_quit() {}
  // A text message addressed to this object by name from outside the game's
  // thread (native callbacks), delivered on the main thread.
  virtual void on_message(const std::string& /*method*/, const std::string& /*text*/) {}

 protected:
  Component();
  // Copies make a new, unattached component with the same enabled flag.
  Component(const Component& other);

 private:
  friend class GameObject;
  friend class World;

  void keep(Subscription subscription);
  void end_subscriptions() { subscriptions_.clear(); }

  std::vector<Subscription> subscriptions_;
  GameObject* game_object_ = nullptr;
  const detail::ComponentKind* kind_ = nullptr;  // set when attached
  std::uint8_t passes_ = 0;                      // the frame steps its class has its own code for (PassBits)
  std::size_t world_index_ = 0;  // place in the world's component list
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_delivered_ = false;  // on_enable ran and on_disable has not since
  bool started_ = false;
  bool destroying_ = false;
};

namespace detail {
// The frame's per-component steps a class fills in: the world walks each step only over the components whose class
// has its own code for it, as the empty ones would do nothing.
enum PassBits : std::uint8_t { kFixedUpdatePass = 1, kUpdatePass = 2, kLateUpdatePass = 4 };

template <class C>
constexpr bool left_to_component(void (C::*)()) {
  return std::is_same_v<C, Component>;
}
// Classes that hide the step from the outside count as having their own.
template <class T>
constexpr std::uint8_t passes_of() {
  std::uint8_t bits = 0;
  if constexpr (requires { left_to_component(&T::fixed_update); }) {
    if (!left_to_component(&T::fixed_update)) bits |= kFixedUpdatePass;
  } else {
    bits |= kFixedUpdatePass;
  }
  if constexpr (requires { left_to_component(&T::update); }) {
    if (!left_to_component(&T::update)) bits |= kUpdatePass;
  } else {
    bits |= kUpdatePass;
  }
  if constexpr (requires { left_to_component(&T::late_update); }) {
    if (!left_to_component(&T::late_update)) bits |= kLateUpdatePass;
  } else {
    bits |= kLateUpdatePass;
  }
  return bits;
}
}  // namespace detail

template <class T>
T* Component::as() {
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return this;
  } else {
    if (!kind_) return dynamic_cast<T*>(this);
    const std::size_t key = detail::type_key<std::remove_cv_t<T>>();
    switch (kind_->answer(key)) {
      case detail::ComponentKind::Answer::No:
        return nullptr;
      case detail::ComponentKind::Answer::Yes:
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(this);
        return dynamic_cast<T*>(this);  // an interface beside Component: only the miss is cached
      case detail::ComponentKind::Answer::Unknown:
        break;
    }
    T* cast = dynamic_cast<T*>(this);
    kind_->learn(key, cast != nullptr);
    return cast;
  }
}

}  // namespace engine
