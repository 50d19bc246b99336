/*
 * Posted tasks gather in one vector under a mutex; drain() swaps that vector out and runs it with
 * the lock released. A named-object message takes the same path, as a task that looks up the
 * dispatcher when it runs, not when it is posted. The first instance() call also joins the queue
 * to the subsystem hooks.
 */
#include "engine/services/MainThreadQueue.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SubsystemHooks.h"

namespace engine {

namespace {

// A running loop delivers named-object messages to the components of the first active object of that name.
void deliver(const std::string& object_name, const std::string& method, const std::string& text) {
  GameObject* target = GameObject::find(object_name);
  if (!target) {
    Log::warningf("Message '{}' for a missing object '{}' dropped", method, object_name);
    return;
  }
  for (Component* c : target->get_components<Component>()) c->on_message(method, text);
}

}  // namespace

MainThreadQueue& MainThreadQueue::instance() {
  static MainThreadQueue queue;
  // Last of the frame's polls: tasks see what the other subsystems delivered this frame.
  static const bool joined = SubsystemHooks::join({
      .name = "main-thread queue",
      .poll_order = 40,
      .poll = [] { queue.drain(); },
      .attach = [](Application&) { queue.set_message_dispatcher(&deliver); },
      .detach = [] { queue.set_message_dispatcher({}); },
      .reset = [] { queue.clear(); },
  });
  (void)joined;
  return queue;
}

void MainThreadQueue::post(Task task) {
  // Calling an empty std::function throws, so it is never queued.
  if (!task) return;
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::post_message(std::string object_name, std::string method, std::string text) {
  post([this, object_name = std::move(object_name), method = std::move(method), text = std::move(text)] {
    MessageDispatcher dispatcher;
    {
      // The dispatcher is copied and called after unlocking, since a handler that posts again
      // would otherwise lock this non-recursive mutex twice.
      std::lock_guard lock(mutex_);
      dispatcher = dispatcher_;
    }
    if (!dispatcher) {
      Log::warningf("message {}.{} dropped: nothing delivers messages", object_name, method);
      return;
    }
    dispatcher(object_name, method, text);
  });
}

std::size_t MainThreadQueue::drain() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    // With three tasks queued, the batch takes three; a fourth posted by one of them lands in the
    // emptied tasks_, and the answer stays 3.
    batch.swap(tasks_);
  }
  for (auto& task : batch) {
    try {
      task();
    } catch (const std::exception& e) {
      Log::exception(e);
    } catch (...) {
      Log::exception("unknown exception in a main-thread task");
    }
  }
  return batch.size();
}

void MainThreadQueue::set_message_dispatcher(MessageDispatcher dispatcher) {
  std::lock_guard lock(mutex_);
  dispatcher_ = std::move(dispatcher);
}

std::size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void MainThreadQueue::clear() {
  // A batch that drain() has already taken still runs to its end.
  std::lock_guard lock(mutex_);
  tasks_.clear();
}

}  // namespace engine
