#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/WebRequest.h"

namespace platform {

// The stand-ins' answers on the game thread: a sent request's callback runs in the frame's poll that finds it
// done (after the web requests' own poll), a deferred task in the next frame's poll. Never inside the call.
class WebCalls {
 public:
  static WebCalls& instance();

  void send(std::shared_ptr<engine::WebRequest> request, std::function<void(const engine::WebRequest&)> done);
  void later(std::function<void()> task);
  // Drops every pending answer (a new run in tests).
  void clear();
  bool idle() const { return pending_.empty() && tasks_.empty(); }

 private:
  void poll();

  struct Pending {
    std::shared_ptr<engine::WebRequest> request;
    std::function<void(const engine::WebRequest&)> done;
  };
  std::vector<Pending> pending_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace platform
