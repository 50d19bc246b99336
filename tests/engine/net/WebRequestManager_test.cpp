#include "engine/net/WebRequestManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"

using engine::SchemeResponse;
using engine::WebRequest;
using engine::WebRequestManager;
using Result = WebRequest::Result;

namespace {

class SchemeTest : public ::testing::Test {
 protected:
  WebRequestManager& m = WebRequestManager::instance();
  void TearDown() override {
    m.unregister_scheme("glimmora-test");
    m.set_network_reachable(true);
    m.poll();
  }
};

TEST_F(SchemeTest, HandlerAnswersDuringPollNotInsideSend) {
  int calls = 0;
  std::string seen_url, seen_header;
  m.register_scheme("glimmora-test", [&](const WebRequest& req, SchemeResponse& res) {
    ++calls;
    seen_url = req.url();
    seen_header = req.request_header("x-client").value_or("");
    res.set_header("X-Server", "local");
    res.body = "pong";
  });
  auto r = WebRequest::get("GLIMMORA-TEST://host/ping?x=1");
  r->set_request_header("X-Client", "7");
  r->send();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(r->is_done());
  EXPECT_EQ(m.active_count(), 1u);
  m.poll();
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(r->is_done());
  EXPECT_EQ(r->result(), Result::Success);
  EXPECT_EQ(r->response_code(), 200);
  EXPECT_EQ(r->text(), "pong");
  EXPECT_EQ(r->response_header("x-server"), "local");
  EXPECT_EQ(r->response_header("Content-Length"), "4");
  EXPECT_EQ(r->downloaded_bytes(), 4u);
  EXPECT_EQ(r->expected_bytes(), 4u);
  EXPECT_EQ(seen_url, "GLIMMORA-TEST://host/ping?x=1");
  EXPECT_EQ(seen_header, "7");
  EXPECT_EQ(m.active_count(), 0u);
  m.poll();
  EXPECT_EQ(calls, 1);
}

TEST_F(SchemeTest, HandlerOutcomesMapLikeAServersWould) {
  struct Case {
    const char* path;
    Result result;
    long code;
  };
  const Case cases[] = {
      {"/ok", Result::Success, 200},
      {"/missing", Result::ProtocolError, 404},
      {"/throws", Result::ProtocolError, 500},
      {"/moved", Result::Success, 301},
  };
  m.register_scheme("glimmora-test", [](const WebRequest& req, SchemeResponse& res) {
    auto path = engine::Url::parse(req.url())->path;
    if (path == "/missing") res.status = 404;
    if (path == "/throws") throw std::runtime_error("handler broke");
    if (path == "/moved") res.status = 301;
  });
  engine::Log::set_echo(false);
  for (const Case& c : cases) {
    auto r = WebRequest::get(std::string("glimmora-test://h") + c.path);
    r->send();
    m.poll();
    ASSERT_TRUE(r->is_done()) << c.path;
    EXPECT_EQ(r->result(), c.result) << c.path;
    EXPECT_EQ(r->response_code(), c.code) << c.path;
    EXPECT_EQ(r->is_http_error(), c.result == Result::ProtocolError) << c.path;
  }
  engine::Log::set_echo(true);
}

TEST_F(SchemeTest, UnregisteredSchemeIsAConnectionError) {
  m.register_scheme("glimmora-test", [](const WebRequest&, SchemeResponse&) {});
  m.unregister_scheme("Glimmora-Test");
  EXPECT_FALSE(m.has_scheme("glimmora-test"));
  auto r = WebRequest::get("glimmora-test://h/x");
  r->send();
  EXPECT_FALSE(r->is_done());
  m.poll();
  ASSERT_TRUE(r->is_done());
  EXPECT_EQ(r->result(), Result::ConnectionError);
  EXPECT_TRUE(r->is_network_error());
}

TEST_F(SchemeTest, RequestSentFromAHandlerWaitsForTheNextPoll) {
  std::shared_ptr<WebRequest> inner;
  m.register_scheme("glimmora-test", [&](const WebRequest& req, SchemeResponse& res) {
    res.body = req.url();
    if (!inner) {
      inner = WebRequest::get("glimmora-test://h/inner");
      inner->send();
    }
  });
  auto outer = WebRequest::get("glimmora-test://h/outer");
  outer->send();
  m.poll();
  EXPECT_TRUE(outer->is_done());
  ASSERT_TRUE(inner);
  EXPECT_FALSE(inner->is_done());
  m.poll();
  EXPECT_EQ(inner->text(), "glimmora-test://h/inner");
}

TEST_F(SchemeTest, HandlerMayUnregisterItsOwnScheme) {
  m.register_scheme("glimmora-test", [&](const WebRequest&, SchemeResponse& res) {
    m.unregister_scheme("glimmora-test");
    res.body = "last";
  });
  auto a = WebRequest::get("glimmora-test://h/a");
  auto b = WebRequest::get("glimmora-test://h/b");
  a->send();
  b->send();
  m.poll();
  EXPECT_EQ(a->text(), "last");
  EXPECT_EQ(b->result(), Result::ConnectionError);
}

TEST_F(SchemeTest, AbortBeforeThePollSkipsTheHandler) {
  int calls = 0;
  m.register_scheme("glimmora-test", [&](const WebRequest&, SchemeResponse&) { ++calls; });
  auto r = WebRequest::get("glimmora-test://h/");
  r->send();
  r->abort();
  m.poll();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(r->error(), "Request aborted");
}

TEST_F(SchemeTest, WebSchemesCannotBeTakenOver) {
  EXPECT_THROW(m.register_scheme("http", [](const WebRequest&, SchemeResponse&) {}), std::logic_error);
  EXPECT_THROW(m.register_scheme("HTTPS", [](const WebRequest&, SchemeResponse&) {}), std::logic_error);
  EXPECT_THROW(m.register_scheme("glimmora-test", nullptr), std::logic_error);
}

TEST_F(SchemeTest, OfflineAlsoFailsInProcessSchemes) {
  int calls = 0;
  m.register_scheme("glimmora-test", [&](const WebRequest&, SchemeResponse&) { ++calls; });
  m.set_network_reachable(false);
  auto r = WebRequest::get("glimmora-test://h/");
  r->send();
  m.poll();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(r->result(), Result::ConnectionError);
}

TEST_F(SchemeTest, ShutdownEndsQueuedSchemeRequests) {
  int calls = 0;
  m.register_scheme("glimmora-test", [&](const WebRequest&, SchemeResponse&) { ++calls; });
  auto r = WebRequest::get("glimmora-test://h/");
  r->send();
  m.shutdown();
  EXPECT_EQ(r->result(), Result::ConnectionError);
  m.poll();
  EXPECT_EQ(calls, 0);
}

TEST_F(SchemeTest, DroppedRequestStillCompletes) {
  int calls = 0;
  m.register_scheme("glimmora-test", [&](const WebRequest&, SchemeResponse&) { ++calls; });
  WebRequest::get("glimmora-test://h/fire-and-forget")->send();
  m.poll();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(m.active_count(), 0u);
}

}  // namespace
