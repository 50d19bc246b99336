#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace timetest {

// An HTTP server on 127.0.0.1 answering every GET with the next queued body
// (the last one repeats). Tests only: one connection at a time.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    ::listen(listener, 8);
    thread = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    stopping = true;
    ::shutdown(listener, SHUT_RDWR);
    ::close(listener);
    thread.join();
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
  void Answer(std::deque<std::string> bodies, int status = 200) {
    std::lock_guard lock(mutex);
    queued = std::move(bodies);
    code = status;
  }
  int Requests() const { return requests; }
  std::string LastPath() const {
    std::lock_guard lock(mutex);
    return lastPath;
  }

 private:
  void Serve() {
    while (!stopping) {
      int client = ::accept(listener, nullptr, nullptr);
      if (client < 0) return;
      std::string request;
      char buffer[1024];
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
      }
      std::string body;
      int status;
      {
        std::lock_guard lock(mutex);
        auto start = request.find(' ') + 1;
        lastPath = request.substr(start, request.find(' ', start) - start);
        body = queued.empty() ? "" : queued.front();
        if (queued.size() > 1) queued.pop_front();
        status = code;
      }
      std::string reply = "HTTP/1.1 " + std::to_string(status) +
                          " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
                          body;
      ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      ::close(client);
      ++requests;
    }
  }

  int listener = -1;
  int port = 0;
  std::thread thread;
  std::atomic<bool> stopping{false};
  std::atomic<int> requests{0};
  mutable std::mutex mutex;
  std::deque<std::string> queued;
  int code = 200;
  std::string lastPath;
};

}  // namespace timetest
