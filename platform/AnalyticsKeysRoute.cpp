/*
 * Serves the analytics key list as plain text from the built-in server. Body takes the line names
 * from AnalyticsSdkLoader, so the list and the loader share one spelling.
 */
#include "platform/AnalyticsKeysRoute.h"

#include "services/analytics/AnalyticsSdkLoader.h"

namespace platform {

std::string AnalyticsKeysRoute::Body() {
  return std::string(AnalyticsSdkLoader::BannerLine) + ",1\n" + AnalyticsSdkLoader::KeyListLine + "," + AnalyticsKey +
         "\n";
}

void AnalyticsKeysRoute::add_to(EmbeddedServer& server) {
  server.add_route(path, [](const EmbeddedServer::Request&, engine::SchemeResponse& response) {
    response.set_header("Content-Type", "text/plain");
    response.body = Body();
  });
}

// May be called repeatedly: the route is added only when missing, and the server started only when
// its scheme is.
void AnalyticsKeysRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  if (!server.has_route(path)) add_to(server);
  // An engine teardown drops the scheme; take it again.
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
