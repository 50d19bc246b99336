/*
 * Answers a time request from the embedded server, reading the clock anew for each one;
 * ensure_running may be called repeatedly, as it adds only what is not there yet.
 */
#include "platform/TimestampRoute.h"

#include <ctime>
#include <string>

namespace platform {

void TimestampRoute::add_to(EmbeddedServer& server) {
  server.add_route(path, [](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
    response.set_header("Content-Type", "text/plain");
    // The cast picks the whole-number form of to_string.
    response.body = std::to_string(static_cast<long long>(std::time(nullptr)));
  });
}

void TimestampRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  if (!server.has_route(path)) add_to(server);
  // An engine teardown drops the scheme; take it again.
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
