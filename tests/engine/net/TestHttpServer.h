#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace net_test {

// A one-shot signal between the test and a connection thread; waits are bounded.
class Gate {
 public:
  void open();
  bool wait(std::chrono::milliseconds limit = std::chrono::seconds(5));
  bool is_open();

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  bool open_ = false;
};

struct HttpRequest {
  std::string method;
  std::string path;  // with the query
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;                                 // as long as its Content-Length says
  std::string header(std::string_view name) const;  // case-insensitive, "" when absent
};

// One accepted connection, handed to the handler on its own thread.
class HttpConnection {
 public:
  HttpConnection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
  bool send(std::string_view bytes);
  // Status line, Content-Length (unless the extra headers carry their own framing) and body.
  void respond(int status, std::string_view body, std::vector<std::pair<std::string, std::string>> extra = {},
               bool content_length = true);
  // Reads until the client goes away or the server stops: a server that never answers.
  void hang();

 private:
  int fd_;
  const std::atomic<bool>& stopping_;
};

// A tiny blocking HTTP/1.1 server on 127.0.0.1 with an ephemeral port: one
// request per connection, each on its own thread, the connection closed after.
class TestHttpServer {
 public:
  using Handler = std::function<void(const HttpRequest&, HttpConnection&)>;

  explicit TestHttpServer(Handler handler);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(std::string_view path) const;
  int connections() const { return connections_.load(); }

  // A port on 127.0.0.1 that was free a moment ago and has nobody listening.
  static int closed_port();

 private:
  void accept_loop();

  Handler handler_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  std::mutex threads_mutex_;
  std::vector<std::thread> threads_;
  std::thread accept_thread_;
};

}  // namespace net_test
