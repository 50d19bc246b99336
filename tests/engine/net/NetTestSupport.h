#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/WebRequest.h"

namespace net_test {

// Polls like the frame loop until the condition holds; bounded in time.
inline bool poll_until(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    engine::WebRequestManager::instance().poll();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

inline bool poll_until_done(const engine::WebRequest& r, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  return poll_until([&] { return r.is_done(); }, limit);
}

}  // namespace net_test
