#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "engine/net/TestHttpServer.h"

namespace timetest {

// An HTTP server on 127.0.0.1 answering every request with the next queued
// body (the last one repeats) and one status.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer()
      : server([this](const net_test::HttpRequest& request, net_test::HttpConnection& connection) {
          ++received;
          std::string body;
          int status;
          {
            std::lock_guard lock(mutex);
            lastPath = request.path;
            body = queued.empty() ? "" : queued.front();
            if (queued.size() > 1) queued.pop_front();
            status = code;
          }
          connection.respond(status, body);
          ++requests;
        }) {}

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.port()); }
  void Answer(std::deque<std::string> bodies, int status = 200) {
    std::lock_guard lock(mutex);
    queued = std::move(bodies);
    code = status;
  }
  // Requests answered; a client may already hold the answer a moment before it counts here.
  int Requests() const { return requests; }
  // Requests the server has read, counted before it answers.
  int Received() const { return received; }
  std::string LastPath() const {
    std::lock_guard lock(mutex);
    return lastPath;
  }

 private:
  std::atomic<int> requests{0};
  std::atomic<int> received{0};
  mutable std::mutex mutex;
  std::deque<std::string> queued;
  int code = 200;
  std::string lastPath;
  // Last, so it stops before the state its handler uses goes.
  net_test::TestHttpServer server;
};

}  // namespace timetest
