/*
 * Runs requests against a server inside the process that answers for its own URL scheme, with no
 * network in between. Routes are added, the server is started, and fetch() sends a request and
 * polls the request manager once for the answer. The tests cover how paths are matched and how the
 * scheme is given up when the server goes away.
 */
#include "platform/EmbeddedServer.h"

#include <gtest/gtest.h>

using engine::SchemeResponse;
using engine::WebRequest;
using engine::WebRequestManager;
using platform::EmbeddedServer;

namespace {

std::shared_ptr<WebRequest> fetch(const std::string& url) {
  auto r = WebRequest::get(url);
  r->send();
  // One poll is enough because the handler runs in the process; the first test asserts that the
  // request is done by then.
  WebRequestManager::instance().poll();
  return r;
}

TEST(EmbeddedServer, RoutesPathsAndAnswers404ForTheRest) {
  EmbeddedServer server;
  // A route may be named with or without its leading slash, as the two here show.
  server.add_route("timestamp.php", [](const EmbeddedServer::Request& req, SchemeResponse& res) {
    res.body = "t=" + req.query_value("zone").value_or("none");
  });
  server.add_route("/nested/path", [](const EmbeddedServer::Request&, SchemeResponse& res) { res.body = "deep"; });
  server.start();
  EXPECT_TRUE(server.is_running());

  struct Case {
    std::string url;
    long code;
    std::string body;
  };
  // The query is not part of the match and the host does not matter, but the path must match as a
  // whole: neither "timestamp.php/extra" nor "nested", a mere beginning of a route, finds a
  // handler.
  const Case cases[] = {
      {EmbeddedServer::url("timestamp.php?zone=utc"), 200, "t=utc"},
      {"glimmora-server://any.host/timestamp.php", 200, "t=none"},
      {EmbeddedServer::url("/nested/path"), 200, "deep"},
      {EmbeddedServer::url("timestamp.php/extra"), 404, ""},
      {EmbeddedServer::url("nested"), 404, ""},
      {EmbeddedServer::url(""), 404, ""},
  };
  for (const Case& c : cases) {
    auto r = fetch(c.url);
    ASSERT_TRUE(r->is_done()) << c.url;
    EXPECT_EQ(r->response_code(), c.code) << c.url;
    EXPECT_EQ(r->is_http_error(), c.code == 404) << c.url;
    EXPECT_EQ(r->text(), c.body) << c.url;
  }
}

TEST(EmbeddedServer, StoppingGivesUpTheScheme) {
  {
    EmbeddedServer server;
    server.add_route("x", [](const EmbeddedServer::Request&, SchemeResponse&) {});
    server.start();
    EXPECT_EQ(fetch(EmbeddedServer::url("x"))->result(), WebRequest::Result::Success);
    server.remove_route("/x");
    EXPECT_FALSE(server.has_route("x"));
    EXPECT_EQ(fetch(EmbeddedServer::url("x"))->response_code(), 404);
  }  // destroyed while running
  EXPECT_FALSE(WebRequestManager::instance().has_scheme("glimmora-server"));
  // With the scheme gone the failure is a network error and no longer a 404, which takes a running
  // server to answer.
  EXPECT_TRUE(fetch(EmbeddedServer::url("x"))->is_network_error());
}

}  // namespace
