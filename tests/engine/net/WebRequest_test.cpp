#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "TestHttpServer.h"

using engine::WebRequest;
using engine::WebRequestManager;
using net_test::Gate;
using net_test::HttpConnection;
using net_test::HttpRequest;
using net_test::poll_until;
using net_test::poll_until_done;
using net_test::TestHttpServer;
using Result = WebRequest::Result;

namespace {

class WebRequestTest : public ::testing::Test {
 protected:
  void TearDown() override {
    auto& m = WebRequestManager::instance();
    m.set_max_body_bytes(WebRequestManager::default_max_body_bytes);
    m.set_network_reachable(true);
    m.shutdown();
  }
};

TEST_F(WebRequestTest, OkResponseCarriesBodyHeadersAndSizes) {
  std::string token_seen;
  TestHttpServer server([&](const HttpRequest& req, HttpConnection& c) {
    token_seen = req.header("X-Token");
    c.respond(200, "hello world", {{"X-Reply", "yes"}});
  });
  auto r = WebRequest::get(server.url("/greeting?key=secret"));
  r->set_request_header("X-Token", "first");
  r->set_request_header("x-token", "abc");  // replaces, names are case-insensitive
  r->send();
  EXPECT_FALSE(r->is_done());
  EXPECT_EQ(WebRequestManager::instance().active_count(), 1u);
  ASSERT_TRUE(poll_until_done(*r));

  EXPECT_EQ(r->result(), Result::Success);
  EXPECT_FALSE(r->is_network_error());
  EXPECT_FALSE(r->is_http_error());
  EXPECT_EQ(r->response_code(), 200);
  EXPECT_EQ(r->text(), "hello world");
  EXPECT_EQ(r->error(), "");
  EXPECT_EQ(r->response_header("content-LENGTH"), "11");
  EXPECT_EQ(r->response_header("x-reply"), "yes");
  EXPECT_EQ(r->response_header("X-Missing"), std::nullopt);
  EXPECT_EQ(r->downloaded_bytes(), 11u);
  EXPECT_EQ(r->expected_bytes(), 11u);
  EXPECT_FLOAT_EQ(r->progress(), 1.f);
  EXPECT_EQ(token_seen, "abc");
  EXPECT_EQ(WebRequestManager::instance().active_count(), 0u);
}

TEST_F(WebRequestTest, HttpErrorStatusesAreProtocolErrorsKeepingTheBody) {
  struct Case {
    int status;
    std::string body;
  };
  const Case cases[] = {{404, ""}, {500, "oops"}, {400, "bad"}};
  for (const Case& c : cases) {
    TestHttpServer server([&](const HttpRequest&, HttpConnection& conn) { conn.respond(c.status, c.body); });
    auto r = WebRequest::get(server.url("/x"));
    r->send();
    ASSERT_TRUE(poll_until_done(*r)) << c.status;
    EXPECT_EQ(r->result(), Result::ProtocolError) << c.status;
    EXPECT_TRUE(r->is_http_error());
    EXPECT_FALSE(r->is_network_error());
    EXPECT_EQ(r->response_code(), c.status);
    EXPECT_EQ(r->text(), c.body);
    EXPECT_EQ(r->error(), "HTTP error");
  }
}

TEST_F(WebRequestTest, ServerThatNeverAnswersTimesOut) {
  TestHttpServer server([](const HttpRequest&, HttpConnection& c) { c.hang(); });
  auto r = WebRequest::get(server.url("/slow"));
  r->set_timeout(1);
  r->send();
  ASSERT_TRUE(poll_until_done(*r));
  EXPECT_EQ(r->result(), Result::ConnectionError);
  EXPECT_TRUE(r->is_network_error());
  EXPECT_EQ(r->error(), "Request timeout");
}

TEST_F(WebRequestTest, ConnectionCutMidBodyIsAConnectionError) {
  TestHttpServer server([](const HttpRequest&, HttpConnection& c) {
    c.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789");
  });
  auto r = WebRequest::get(server.url("/cut"));
  r->send();
  ASSERT_TRUE(poll_until_done(*r));
  EXPECT_EQ(r->result(), Result::ConnectionError);
  EXPECT_FALSE(r->is_http_error());
  EXPECT_FALSE(r->error().empty());
  EXPECT_EQ(r->expected_bytes(), 100u);
  EXPECT_EQ(r->downloaded_bytes(), 10u);
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
  auto r = WebRequest::get("http://127.0.0.1:" + std::to_string(TestHttpServer::closed_port()) + "/");
  r->send();
  ASSERT_TRUE(poll_until_done(*r));
  EXPECT_EQ(r->result(), Result::ConnectionError);
  EXPECT_EQ(r->error(), "Cannot connect to destination host");
  EXPECT_EQ(r->response_code(), 0);
}

TEST_F(WebRequestTest, ConcurrentRequestsCompleteInCompletionOrder) {
  Gate gates[3];
  TestHttpServer server([&](const HttpRequest& req, HttpConnection& c) {
    int i = req.path.back() - '0';
    gates[i].wait();
    c.respond(200, req.path);
  });
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int i = 0; i < 3; ++i) {
    requests.push_back(WebRequest::get(server.url("/" + std::to_string(i))));
    requests.back()->send();
  }
  ASSERT_TRUE(poll_until([&] { return server.connections() == 3; }));
  EXPECT_EQ(WebRequestManager::instance().active_count(), 3u);

  std::vector<int> finished;
  for (int i : {2, 0, 1}) {
    gates[i].open();
    ASSERT_TRUE(poll_until([&] {
      for (int j = 0; j < 3; ++j)
        if (requests[j]->is_done() && std::find(finished.begin(), finished.end(), j) == finished.end())
          finished.push_back(j);
      return requests[i]->is_done();
    }));
  }
  EXPECT_EQ(finished, (std::vector<int>{2, 0, 1}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(requests[i]->text(), "/" + std::to_string(i));
}

TEST_F(WebRequestTest, FieldsChangeOnlyDuringPoll) {
  Gate answered;
  TestHttpServer server([&](const HttpRequest&, HttpConnection& c) {
    c.respond(200, "done");
    answered.open();
  });
  auto r = WebRequest::get(server.url("/"));
  r->send();
  ASSERT_TRUE(answered.wait());
  // Give the worker ample time to read the whole answer; nothing may show yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(r->is_done());
  EXPECT_EQ(r->result(), Result::InProgress);
  EXPECT_EQ(r->text(), "");
  EXPECT_EQ(r->response_code(), 0);
  EXPECT_EQ(r->downloaded_bytes(), 0u);
  WebRequestManager::instance().poll();
  EXPECT_TRUE(r->is_done());
  EXPECT_EQ(r->text(), "done");
}

TEST_F(WebRequestTest, ProgressArrivesBeforeTheEnd) {
  Gate rest;
  TestHttpServer server([&](const HttpRequest&, HttpConnection& c) {
    c.send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nabcd");
    rest.wait();
    c.send("efgh");
  });
  auto r = WebRequest::get(server.url("/"));
  r->send();
  ASSERT_TRUE(poll_until([&] { return r->downloaded_bytes() == 4; }));
  EXPECT_FALSE(r->is_done());
  EXPECT_EQ(r->expected_bytes(), 8u);
  EXPECT_FLOAT_EQ(r->progress(), 0.5f);
  EXPECT_EQ(r->text(), "");  // the body is handed over whole at the end
  rest.open();
  ASSERT_TRUE(poll_until_done(*r));
  EXPECT_EQ(r->text(), "abcdefgh");
}

TEST_F(WebRequestTest, RedirectsAreFollowedWithinALimit) {
  TestHttpServer server([](const HttpRequest& req, HttpConnection& c) {
    if (req.path == "/old")
      c.respond(302, "", {{"Location", "/new"}, {"X-Hop", "first"}});
    else if (req.path == "/new")
      c.respond(200, "moved here");
    else if (req.path == "/loop")
      c.respond(302, "", {{"Location", "/loop"}});
    else if (req.path == "/to-file")
      c.respond(302, "", {{"Location", "file:///etc/hostname"}});
  });
  auto moved = WebRequest::get(server.url("/old"));
  moved->send();
  ASSERT_TRUE(poll_until_done(*moved));
  EXPECT_EQ(moved->result(), Result::Success);
  EXPECT_EQ(moved->text(), "moved here");
  EXPECT_EQ(moved->response_header("X-Hop"), std::nullopt);  // headers are the final answer's

  auto loop = WebRequest::get(server.url("/loop"));
  loop->send();
  ASSERT_TRUE(poll_until_done(*loop));
  EXPECT_EQ(loop->result(), Result::ConnectionError);
  EXPECT_EQ(loop->error(), "Redirect limit exceeded");

  // A redirect must not lead out of the web.
  auto to_file = WebRequest::get(server.url("/to-file"));
  to_file->send();
  ASSERT_TRUE(poll_until_done(*to_file));
  EXPECT_EQ(to_file->result(), Result::ConnectionError);
  EXPECT_EQ(to_file->text(), "");
}

TEST_F(WebRequestTest, BodyOverTheCapIsADataProcessingError) {
  WebRequestManager::instance().set_max_body_bytes(16);
  const std::string big(64, 'x');
  struct Case {
    const char* name;
    bool content_length;
  };
  for (Case c : {Case{"announced", true}, Case{"streamed", false}}) {
    TestHttpServer server(
        [&](const HttpRequest&, HttpConnection& conn) { conn.respond(200, big, {}, c.content_length); });
    auto r = WebRequest::get(server.url("/big"));
    r->send();
    ASSERT_TRUE(poll_until_done(*r)) << c.name;
    EXPECT_EQ(r->result(), Result::DataProcessingError) << c.name;
    EXPECT_LE(r->text().size(), 16u) << c.name;
  }
  // Exactly at the cap is fine.
  TestHttpServer server(
      [&](const HttpRequest&, HttpConnection& conn) { conn.respond(200, big.substr(0, 16), {}, false); });
  auto r = WebRequest::get(server.url("/edge"));
  r->send();
  ASSERT_TRUE(poll_until_done(*r));
  EXPECT_EQ(r->result(), Result::Success);
  EXPECT_EQ(r->text().size(), 16u);
}

TEST_F(WebRequestTest, AbortEndsAtOnceAndNothingLateArrives) {
  Gate release;
  TestHttpServer server([&](const HttpRequest&, HttpConnection& c) {
    release.wait();
    c.respond(200, "late");
  });
  auto r = WebRequest::get(server.url("/"));
  r->send();
  ASSERT_TRUE(poll_until([&] { return server.connections() == 1; }));
  r->abort();
  EXPECT_TRUE(r->is_done());
  EXPECT_EQ(r->result(), Result::ConnectionError);
  EXPECT_EQ(r->error(), "Request aborted");
  EXPECT_EQ(WebRequestManager::instance().active_count(), 0u);
  release.open();
  poll_until([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(r->text(), "");
  EXPECT_EQ(r->error(), "Request aborted");
  r->abort();  // again: no-op
  EXPECT_EQ(r->error(), "Request aborted");
}

TEST_F(WebRequestTest, ShutdownEndsPendingRequestsAndTheNextSendRestarts) {
  TestHttpServer server([](const HttpRequest& req, HttpConnection& c) {
    if (req.path == "/hang")
      c.hang();
    else
      c.respond(200, "again");
  });
  auto pending = WebRequest::get(server.url("/hang"));
  pending->send();
  WebRequestManager::instance().shutdown();
  EXPECT_TRUE(pending->is_done());
  EXPECT_EQ(pending->result(), Result::ConnectionError);
  EXPECT_EQ(WebRequestManager::instance().active_count(), 0u);

  auto next = WebRequest::get(server.url("/ok"));
  next->send();
  ASSERT_TRUE(poll_until_done(*next));
  EXPECT_EQ(next->text(), "again");
}

TEST_F(WebRequestTest, RequestsOutOfTheWebFailInAPollNotInSend) {
  const char* urls[] = {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url", "", "http//127.0.0.1/"};
  for (const char* url : urls) {
    auto r = WebRequest::get(url);
    r->send();
    EXPECT_FALSE(r->is_done()) << url;
    WebRequestManager::instance().poll();
    ASSERT_TRUE(r->is_done()) << url;
    EXPECT_EQ(r->result(), Result::ConnectionError) << url;
    EXPECT_EQ(r->text(), "") << url;
  }
}

TEST_F(WebRequestTest, OfflineSwitchFailsRequestsWithoutTouchingTheNetwork) {
  TestHttpServer server([](const HttpRequest&, HttpConnection& c) { c.respond(200, "x"); });
  auto& m = WebRequestManager::instance();
  m.set_network_reachable(false);
  EXPECT_FALSE(m.is_network_reachable());
  auto r = WebRequest::get(server.url("/"));
  r->send();
  m.poll();
  ASSERT_TRUE(r->is_done());
  EXPECT_EQ(r->result(), Result::ConnectionError);
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(WebRequestTest, HeadersThatCouldInjectAreRefused) {
  std::vector<std::pair<std::string, std::string>> seen;
  TestHttpServer server([&](const HttpRequest& req, HttpConnection& c) {
    seen = req.headers;
    c.respond(200, "");
  });
  auto r = WebRequest::get(server.url("/"));
  r->set_request_header("X-Name", "ok\r\nX-Evil: 1");
  r->set_request_header("X-Evil\r\nX", "1");
  r->set_request_header("", "1");
  r->set_request_header("X-Good", "fine");
  EXPECT_EQ(r->request_headers().size(), 1u);
  r->send();
  ASSERT_TRUE(poll_until_done(*r));
  bool good = false;
  for (const auto& [n, v] : seen) {
    EXPECT_NE(n, "X-Evil");
    EXPECT_NE(n, "X-Name");
    good = good || (n == "X-Good" && v == "fine");
  }
  EXPECT_TRUE(good);
}

TEST_F(WebRequestTest, MisuseAfterSendIsAProgrammingError) {
  auto r = WebRequest::get("glimmora-nowhere://x/");
  r->send();
  EXPECT_THROW(r->send(), std::logic_error);
  EXPECT_THROW(r->set_timeout(3), std::logic_error);
  EXPECT_THROW(r->set_request_header("A", "b"), std::logic_error);
  WebRequestManager::instance().poll();
}

}  // namespace
