#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Work handed to the main thread from any thread (ad callbacks, native
// messages). The loop calls drain() once a frame on the main thread.
class MainThreadQueue {
 public:
  using Task = std::function<void()>;
  // Delivers a named-object message: (object name, method, text).
  using MessageDispatcher = std::function<void(const std::string&, const std::string&, const std::string&)>;

  static MainThreadQueue& instance();

  // Any thread.
  void post(Task task);
  void post_message(std::string object_name, std::string method, std::string text);

  // Main thread. Runs what was queued before the call began, in posting order;
  // tasks posted meanwhile wait for the next drain. A throwing task is logged
  // and the rest still run. Answers the number of tasks run.
  std::size_t drain();

  // Set by the engine; a message with no dispatcher is logged and dropped.
  void set_message_dispatcher(MessageDispatcher dispatcher);

  std::size_t pending() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
  MessageDispatcher dispatcher_;
};

}  // namespace engine
