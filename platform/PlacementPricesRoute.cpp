/*
 * Serves the price table from a text file through the embedded server. ensure_running adds the
 * route once and starts the server when its scheme is not registered. Each request checks the
 * shape of its path and reads the file anew, so an edited table shows at the next request. Package
 * and store must be present but do not choose the answer.
 */
#include "platform/PlacementPricesRoute.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace platform {

std::filesystem::path PlacementPricesRoute::File() {
  return engine::Resources::root() / "remote" / "placement-prices.txt";
}

void PlacementPricesRoute::add_to(EmbeddedServer& server) {
  server.add_prefix_route(prefix, [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    std::string_view path = request.url.path;
    while (path.starts_with('/')) path.remove_prefix(1);
    // The route was matched on this prefix, so "api/getPlacementsPrice/a/b" leaves "a/b".
    path.remove_prefix(std::string_view(prefix).size());
    // A package and a store, nothing else.
    const auto slash = path.find('/');
    // Refuses "/b", "a", "a/" and "a/b/c"; an empty rest has no slash and is refused too.
    if (slash == 0 || slash == std::string_view::npos || slash + 1 == path.size() ||
        path.find('/', slash + 1) != std::string_view::npos) {
      response.status = 404;
      return;
    }
    std::ifstream file(File(), std::ios::binary);
    if (!file) {
      engine::Log::warning("server: no placement price table");
      response.status = 404;
      return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    response.set_header("Content-Type", "text/plain");
    response.body = text.str();
  });
}

void PlacementPricesRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  // The route can outlast the scheme, so each is checked by itself and the route is not added
  // twice.
  if (!server.has_route(prefix)) add_to(server);
  // An engine teardown drops the scheme; take it again.
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
