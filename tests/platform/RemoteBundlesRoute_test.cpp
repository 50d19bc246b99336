/*
 * Runs the bundle route on a real embedded server and reads its answers through the engine's own
 * web requests. The fixture writes a small tree of bundles into a temporary folder, starts the
 * server and then adds the route; the tests fetch addresses and compare status, body and headers
 * with the files. Some tests change the folder while the server runs, so answers must follow what
 * is on disk at the time of the request. The last test leaves the fixture aside and serves the
 * game's own event bundles.
 */
#include "platform/RemoteBundlesRoute.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleCache.h"

namespace {

namespace fs = std::filesystem;
using engine::WebRequest;
using platform::EmbeddedServer;
using platform::RemoteBundlesRoute;

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// One poll follows the send, and callers read the response straight away, so the request has to be
// finished by the time this returns.
std::shared_ptr<WebRequest> Fetch(const std::string& url) {
  auto r = WebRequest::get(url);
  r->send();
  engine::WebRequestManager::instance().poll();
  return r;
}

class RemoteBundlesRouteTest : public ::testing::Test {
 protected:
  RemoteBundlesRouteTest() {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the name, so the destructor must clear the folder for the next one.
    folder = fs::temp_directory_path() / ("glimmora-route-" + std::to_string(::getpid()));
    Write(folder / "planets/far/bundle.json", R"({"assets":[{"name":"a","file":"a.json"}]})");
    Write(folder / "planets/far/a.json", R"({"x":1})");
    Write(folder / "planets/far.manifest", "ManifestFileVersion: 0\nCRC: 9\n");
    // This folder has no bundle.json, which is what keeps it from being served as a bundle.
    Write(folder / "planets/no-bundle/readme.txt", "not a bundle");
    Write(folder / "secret.txt", "keep out");
    server.start();
    RemoteBundlesRoute::add_to(server, folder);
  }
  ~RemoteBundlesRouteTest() override {
    // The server stops before its folder goes, so no request can be reading files as they are
    // deleted.
    server.stop();
    fs::remove_all(folder);
  }

  fs::path folder;
  EmbeddedServer server;
};

TEST_F(RemoteBundlesRouteTest, ServesTheBundlesOfTheFolderAndNothingElse) {
  auto manifest = Fetch(EmbeddedServer::url("bundles/planets/far.manifest"));
  EXPECT_EQ(manifest->response_code(), 200);
  EXPECT_EQ(manifest->text(), "ManifestFileVersion: 0\nCRC: 9\n");

  auto bundle = Fetch(EmbeddedServer::url("bundles/planets/far"));
  ASSERT_EQ(bundle->result(), WebRequest::Result::Success);
  EXPECT_EQ(bundle->response_header("Content-Length"), std::to_string(bundle->text().size()));
  // The body must equal the packed folder byte for byte, so the route and the cache have to agree
  // on one format.
  EXPECT_EQ(bundle->text(), engine::AssetBundleCache::pack_folder(folder / "planets/far"));

  // In turn: a folder that isn't a bundle, a file inside a bundle, a file outside the bundles, two
  // climbs out by "..", and two bare folders.
  for (const char* path :
       {"bundles/planets/no-bundle", "bundles/planets/far/a.json", "bundles/secret.txt",
        "bundles/planets/../secret.txt", "bundles/planets/far/../../secret.txt", "bundles/", "bundles/planets"}) {
    EXPECT_EQ(Fetch(EmbeddedServer::url(path))->response_code(), 404) << path;
  }
}

TEST_F(RemoteBundlesRouteTest, ABundleRemovedAfterStartAnswers404) {
  fs::remove_all(folder / "planets/far");
  fs::remove(folder / "planets/far.manifest");
  EXPECT_EQ(Fetch(EmbeddedServer::url("bundles/planets/far"))->response_code(), 404);
  EXPECT_EQ(Fetch(EmbeddedServer::url("bundles/planets/far.manifest"))->response_code(), 404);
}

TEST_F(RemoteBundlesRouteTest, AGroupWithoutManifestFilesAnswersAVersionThatFollowsTheBundlesContent) {
  Write(folder / "shipped/world/bundle.json", R"({"assets":[{"name":"a","file":"a.json"}]})");
  Write(folder / "shipped/world/a.json", R"({"x":1})");
  RemoteBundlesRoute::add_group(server, "events", folder / "shipped");
  auto bundle = Fetch(EmbeddedServer::url("bundles/events/world"));
  ASSERT_EQ(bundle->result(), WebRequest::Result::Success);
  EXPECT_EQ(bundle->text(), engine::AssetBundleCache::pack_folder(folder / "shipped/world"));

  const std::string first = Fetch(EmbeddedServer::url("bundles/events/world.manifest"))->text();
  EXPECT_TRUE(first.starts_with("ManifestFileVersion: 0\nVersion: ")) << first;
  EXPECT_EQ(Fetch(EmbeddedServer::url("bundles/events/world.manifest"))->text(), first) << "the same content";
  // The new text is as long as the old, so a version drawn from file sizes alone would not change
  // here.
  Write(folder / "shipped/world/a.json", R"({"x":2})");
  EXPECT_NE(Fetch(EmbeddedServer::url("bundles/events/world.manifest"))->text(), first) << "new art, new version";

  // The manifest is made from the bundle, so it must vanish with it instead of answering an
  // earlier version.
  fs::remove_all(folder / "shipped/world");
  EXPECT_EQ(Fetch(EmbeddedServer::url("bundles/events/world.manifest"))->response_code(), 404);
}

TEST(RemoteBundlesRouteGame, TheWorldsBundlesAreServedFromTheGamesOwnFolder) {
  EmbeddedServer server;
  server.start();
  RemoteBundlesRoute::add_group(server, RemoteBundlesRoute::EventGroup, RemoteBundlesRoute::event_bundles_folder());
  for (const char* world : {"WorldOfRaptors", "BugsWorld"}) {
    auto bundle = Fetch(EmbeddedServer::url(std::string("bundles/events/") + world));
    EXPECT_EQ(bundle->result(), WebRequest::Result::Success) << world;
  }
  server.stop();
}

}  // namespace
