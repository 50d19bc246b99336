#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/SchemeResponse.h"

namespace engine {

class WebRequest;

// Answers a request to a registered scheme in-process, on the main thread
// during poll(). The response starts as 200 with no headers and an empty body.
using SchemeHandler = std::function<void(const WebRequest& request, SchemeResponse& response)>;

// Runs http(s) requests on one worker thread (started on first use) and hands
// results back to the main thread in poll(), in completion order.
class WebRequestManager {
 public:
  static constexpr std::uint64_t default_max_body_bytes = 256ull << 20;

  static WebRequestManager& instance();

  // The frame loop calls this once a frame.
  void poll();

  // Scheme names are case-insensitive ("glimmora-server"); http and https are
  // not allowed. Registering again replaces the handler.
  void register_scheme(std::string scheme, SchemeHandler handler);
  void unregister_scheme(const std::string& scheme);
  bool has_scheme(const std::string& scheme) const;

  // No probe of the outside world: true unless a test or the offline switch
  // says otherwise.
  bool is_network_reachable() const;
  void set_network_reachable(bool reachable);

  // Bodies above this end as DataProcessingError (applies to requests sent after).
  void set_max_body_bytes(std::uint64_t bytes);
  std::uint64_t max_body_bytes() const;

  // Stops the worker; requests still running end as ConnectionError. The
  // next send starts a fresh worker.
  void shutdown();

  // Requests sent and not yet done.
  std::size_t active_count() const;

  ~WebRequestManager();
  WebRequestManager(const WebRequestManager&) = delete;
  WebRequestManager& operator=(const WebRequestManager&) = delete;

 private:
  friend class WebRequest;
  struct Impl;

  WebRequestManager();
  void submit(const std::shared_ptr<WebRequest>& request);
  void abort(WebRequest& request);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
