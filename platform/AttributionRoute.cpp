/*
 * Adds a route to the built-in server that compares one request header with the developer key and
 * answers in JSON.
 */
#include "platform/AttributionRoute.h"

#include <string>

namespace platform {

void AttributionRoute::add_to(EmbeddedServer& server) {
  server.add_route(path, [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    response.set_header("Content-Type", "application/json");
    const auto key = request.web.request_header(DeveloperKeyHeader);
    // A missing header and a wrong key get the same answer. The presence test comes first because
    // an absent value must not be dereferenced.
    if (!key || *key != DeveloperKey) {
      response.status = 401;
      response.body = R"({"status":"unknown developer key"})";
      return;
    }
    response.body = R"({"status":"ok"})";
  });
}

// Route and scheme are checked separately, since the scheme can be gone while the route is still
// there.
void AttributionRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  if (!server.has_route(path)) add_to(server);
  // An engine teardown drops the scheme; take it again.
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
