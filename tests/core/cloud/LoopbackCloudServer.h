/*
 * Keeps saved games in memory and serves them over HTTP to the cloud code. Each request is split
 * into an operation and a name, counted, refused if that operation is set to fail, and otherwise
 * answered from the stored games. Requests arrive on another thread than the test's, so both sides
 * take the one mutex around the shared state.
 */
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/TestHttpServer.h"

namespace cloudtest {

// A saved-game server on 127.0.0.1 speaking the built-in store's routes, for the "CloudHost" setting; an
// operation put in Fail answers 500 until taken out.
class LoopbackCloudServer {
 public:
  LoopbackCloudServer()
      : server([this](const net_test::HttpRequest& request, net_test::HttpConnection& connection) {
          Answer(request, connection);
        }) {}

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(server.port()); }
  void Fail(const std::string& operation) {
    std::lock_guard lock(mutex);
    failing.insert(operation);
  }
  void Heal() {
    std::lock_guard lock(mutex);
    failing.clear();
  }
  std::string Stored(const std::string& name) {
    std::lock_guard lock(mutex);
    // Looks before indexing, because operator[] would insert an empty game that then shows up in
    // the list.
    return games.count(name) ? games[name] : std::string();
  }
  int Count(const std::string& operation) {
    std::lock_guard lock(mutex);
    return calls[operation];
  }

 private:
  void Answer(const net_test::HttpRequest& request, net_test::HttpConnection& connection) {
    std::string path = request.path;
    std::string name;
    // A path ending in /read?name=GPG_Data gives the name GPG_Data and the operation read. The
    // name is taken as it stands, with no percent-decoding.
    if (auto q = path.find("?name="); q != std::string::npos) {
      name = path.substr(q + 6);
      path.resize(q);
    }
    const std::string operation = path.substr(path.rfind('/') + 1);
    std::lock_guard lock(mutex);
    // Counted ahead of the failure check, so Count includes the refused requests.
    ++calls[operation];
    if (failing.count(operation)) return connection.respond(500, "broken");
    if (operation == "list") {
      nlohmann::json list = nlohmann::json::array();
      for (const auto& [n, bytes] : games) list.push_back({{"name", n}, {"modified", 1}});
      return connection.respond(200, nlohmann::json{{"games", list}}.dump());
    }
    // Opening stores nothing, so a slot is not listed until its first commit.
    if (operation == "open") return connection.respond(200, nlohmann::json{{"name", name}}.dump());
    if (operation == "commit" && request.method == "PUT") {
      games[name] = request.body;
      return connection.respond(200, nlohmann::json{{"name", name}, {"modified", 2}}.dump());
    }
    if (operation == "read" && games.count(name)) return connection.respond(200, games[name]);
    // Reached by a read of an unknown name, a commit that is not a PUT, and any other operation.
    connection.respond(404, "");
  }

  std::mutex mutex;
  std::set<std::string> failing;
  std::map<std::string, std::string> games;
  std::map<std::string, int> calls;
  // Last, so it stops before the state its handler uses goes.
  net_test::TestHttpServer server;
};

}  // namespace cloudtest
