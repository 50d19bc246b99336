/*
 * Answers currency rate requests inside the process from a table in the game's resources.
 * ensure_running registers the handler once on the shared server and then starts that server if
 * its scheme is not yet taken. The handler cuts the date out of the path, checks key, date and
 * base in that order, and the first check that fails decides the error answer.
 */
#include "platform/CurrencyRatesRoute.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <string>

#include "core/web/CurrencyConverter.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Config.h"

namespace platform {

namespace {

// Checks the shape only, not the calendar. The length is tested first because the fixed indexes
// below rely on it.
bool IsDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

void Error(engine::SchemeResponse& response, long status, const char* info) {
  response.status = status;
  response.set_header("Content-Type", "application/json");
  response.body = nlohmann::json{{"success", false}, {"error", {{"info", info}}}}.dump();
}

}  // namespace

void CurrencyRatesRoute::add_to(EmbeddedServer& server) {
  server.add_prefix_route(prefix, [](const EmbeddedServer::Request& request, engine::SchemeResponse& response) {
    std::string_view path = request.url.path;
    while (path.starts_with('/')) path.remove_prefix(1);
    // The server calls this handler only for paths that begin with the prefix, so the cut stays in
    // range: "/currency/2026-01-01/" becomes "2026-01-01/", and then loses its last slash.
    path.remove_prefix(std::string_view(prefix).size());
    if (path.ends_with('/')) path.remove_suffix(1);
    // Read on each request, so a changed setting counts without adding the route again.
    const std::string key =
        engine::Config::instance().get_string(CurrencyConverter::AccessKeySetting, CurrencyConverter::DefaultAccessKey);
    if (request.query_value("access_key").value_or("") != key) return Error(response, 401, "invalid access key");
    if (!IsDate(path)) return Error(response, 400, "invalid date");
    // A missing base counts as EUR; only a different one is refused.
    if (request.query_value("base").value_or("EUR") != "EUR") return Error(response, 400, "base must be EUR");
    auto table = engine::Resources::load_text("web/currency-rates");
    // With exceptions off, malformed text yields a discarded value that is no object, so a missing
    // and a broken table both end in the 500 below.
    auto parsed = table ? nlohmann::json::parse(*table, nullptr, false) : nlohmann::json();
    if (!parsed.is_object() || !parsed.contains("rates")) return Error(response, 500, "no rates");
    response.set_header("Content-Type", "application/json");
    response.body =
        nlohmann::json{{"success", true}, {"date", std::string(path)}, {"base", "EUR"}, {"rates", parsed["rates"]}}
            .dump();
  });
}

void CurrencyRatesRoute::ensure_running() {
  EmbeddedServer& server = EmbeddedServer::instance();
  if (!server.has_route(prefix)) add_to(server);
  if (!engine::WebRequestManager::instance().has_scheme(std::string(EmbeddedServer::scheme))) server.start();
}

}  // namespace platform
