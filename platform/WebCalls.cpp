/*
 * Runs callbacks for web requests and put-off tasks from one poll, joined to the engine's
 * subsystem hooks. Both kinds wait in lists until then; a poll runs the tasks first and then the
 * finished requests.
 */
#include "platform/WebCalls.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SubsystemHooks.h"

namespace platform {

WebCalls& WebCalls::instance() {
  static WebCalls calls;
  // Right after the web requests' poll, so an answer is read in the frame it arrives.
  static const bool joined = engine::SubsystemHooks::join(
      {.name = "platform web calls", .poll_order = 5, .poll = [] { calls.poll(); }, .reset = [] { calls.clear(); }});
  static const bool joinedProcessState = engine::ProcessState::join("platform::WebCalls", [] { calls.clear(); });
  (void)joined;
  (void)joinedProcessState;
  return calls;
}

void WebCalls::send(std::shared_ptr<engine::WebRequest> request, std::function<void(const engine::WebRequest&)> done) {
  request->send();
  pending_.push_back({std::move(request), std::move(done)});
}

void WebCalls::later(std::function<void()> task) { tasks_.push_back(std::move(task)); }

void WebCalls::clear() {
  // Aborted requests and dropped tasks never call back, so callers must not count on an answer
  // after a reset.
  for (Pending& p : pending_) p.request->abort();
  pending_.clear();
  tasks_.clear();
}

void WebCalls::poll() {
  // Callbacks may ask again: what they add waits for a later poll.
  std::vector<std::function<void()>> tasks = std::exchange(tasks_, {});
  // Finished requests leave the list before any callback runs, as a callback that sends would
  // otherwise change the list during the loop.
  std::vector<Pending> ready;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->request->is_done()) {
      ready.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // One callback's exception is logged and the others still run.
  auto run = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const std::exception& e) {
      engine::Log::exception(e);
    }
  };
  for (auto& task : tasks) run(task);
  for (Pending& p : ready)
    if (p.done) run([&] { p.done(*p.request); });
}

}  // namespace platform
