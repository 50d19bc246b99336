/*
 * Drives the saved games route over HTTP against a temporary data folder, from commit through
 * list, read and open to delete. The fixture points the platform at that folder, starts the server
 * and adds the route; `Send` then finishes a request in one call. Games land as .save files in the
 * folder's "cloud" part, so the tests can check both the answers and the disk.
 */
#include "platform/SavedGamesRoute.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/services/Platform.h"

namespace {

namespace fs = std::filesystem;
using engine::WebRequest;
using platform::EmbeddedServer;
using platform::SavedGamesRoute;

class SavedGamesRouteTest : public ::testing::Test {
 protected:
  SavedGamesRouteTest() {
    folder = fs::temp_directory_path() / ("glimmora-savedgames-" + std::to_string(::getpid()));
    engine::Platform::set_data_folder(folder);
    server.start();
    SavedGamesRoute::add_to(server);
  }
  ~SavedGamesRouteTest() override {
    // Undone in this order so that the server no longer answers when the data folder is reset and
    // deleted.
    server.stop();
    engine::Platform::reset();
    fs::remove_all(folder);
  }
  static std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> r) {
    r->send();
    engine::WebRequestManager::instance().poll();
    return r;
  }
  static std::string Url(const std::string& path) { return EmbeddedServer::url(std::string("savedgames/") + path); }

  fs::path folder;
  EmbeddedServer server;
};

TEST_F(SavedGamesRouteTest, ACommittedGameIsListedAndReadsBackWhole) {
  // Over 64 KiB and with a zero byte near the start, so a body cut at a buffer's end or treated as
  // a C string would not read back equal.
  std::string bytes(70000, 'x');
  bytes[5] = '\0';
  auto commit = Send(WebRequest::put(Url("commit?name=GPG_Data_1"), bytes));
  ASSERT_EQ(commit->result(), WebRequest::Result::Success);
  EXPECT_EQ(nlohmann::json::parse(commit->text())["name"], "GPG_Data_1");
  EXPECT_TRUE(fs::exists(folder / "cloud" / "GPG_Data_1.save"));

  auto list = Send(WebRequest::get(Url("list")));
  auto games = nlohmann::json::parse(list->text())["games"];
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0]["name"], "GPG_Data_1");
  // A written game has a time above zero; the open of an unwritten one below answers 0, which
  // tells the two apart.
  EXPECT_GT(games[0]["modified"].get<double>(), 0);
  EXPECT_EQ(Send(WebRequest::get(Url("read?name=GPG_Data_1")))->text(), bytes);

  // A game never written opens empty and does not read.
  EXPECT_EQ(nlohmann::json::parse(Send(WebRequest::get(Url("open?name=GPG_Data")))->text())["modified"], 0);
  EXPECT_EQ(Send(WebRequest::get(Url("read?name=GPG_Data")))->response_code(), 404);
  // Only a PUT writes.
  EXPECT_EQ(Send(WebRequest::get(Url("commit?name=GPG_Data")))->response_code(), 405);

  Send(WebRequest::get(Url("delete?name=GPG_Data_1")));
  EXPECT_FALSE(fs::exists(folder / "cloud" / "GPG_Data_1.save"));
}

TEST_F(SavedGamesRouteTest, ANameThatCouldLeaveTheFolderIsRefusedAndWritesNothing) {
  // "%2F" decodes to a slash, so "..%2Fescape" would name escape.save beside the cloud folder if
  // it were joined to the path. Dots and spaces are refused as well.
  for (const char* name : {"..%2Fescape", "a%2Fb", "", "dot.name", "sp%20ace", "%2Ftmp%2Fx"}) {
    auto r = Send(WebRequest::put(Url(std::string("commit?name=") + name), "bytes"));
    EXPECT_EQ(r->response_code(), 400) << name;
  }
  // Leaving the name out altogether is answered like an empty one.
  EXPECT_EQ(Send(WebRequest::put(Url("commit"), "bytes"))->response_code(), 400);
  EXPECT_FALSE(fs::exists(folder / "escape.save"));
  std::error_code ec;
  // Either state will do, as the folder may not have been made at all.
  EXPECT_TRUE(!fs::exists(folder / "cloud") || fs::is_empty(folder / "cloud", ec));
  EXPECT_TRUE(SavedGamesRoute::IsSafeName("GPG_Data-2"));
  // Every letter here is allowed, so it is the length of 65 that gets it refused.
  EXPECT_FALSE(SavedGamesRoute::IsSafeName(std::string(65, 'a')));
}

}  // namespace
