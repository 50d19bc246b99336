#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "WorldBoardOnScreen.h"
#include "engine/net/TestHttpServer.h"
#include "engine/render/Image.h"
#include "engine/resources/AssetBundleCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "events/framework/GameEventDB.h"
#include "kit/popups/DownloadingAssetsPopup.h"
#include "kit/popups/NoInternetPopup.h"
#include "support/KeepShot.h"

// A world's art on its way from a content host: the world waits behind its download and shows only once every
// picture it draws is there, never the renderer's missing-picture magenta.
namespace {

using namespace worldboard;
namespace fs = std::filesystem;

// Pixels of the screen in the renderer's missing-picture colour.
int Magenta(const engine::Image& shot) {
  int count = 0;
  const auto& bytes = shot.bytes();
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4)
    if (bytes[i] > 235 && bytes[i + 1] < 20 && bytes[i + 2] > 235) ++count;
  return count;
}

class WorldArtLoading : public WorldBoardTest {
 protected:
  WorldArtLoading() {
    link = GameEventDB::Current().GetGameEvent(Raptors)->GetAssetBundleLink();
    packed =
        *engine::AssetBundleCache::pack_folder(engine::Resources::root() / "bundles" / "events" / "WorldOfRaptors");
    engine::Config::instance().load_text(R"({"ContentHost":")" + server.url("/cdn") + R"("})", "test host");
  }
  ~WorldArtLoading() override {
    engine::AssetBundleCache::set_root(std::nullopt);
    std::error_code ec;
    fs::remove_all(relative, ec);
  }

  // The bundle the host hands out from now on.
  void Serve(std::string body) {
    std::lock_guard lock(mutex);
    packed = std::move(body);
  }
  // The packed bundle with one of its files cut to its first bytes.
  std::string CutShort(const std::string& file, std::size_t keep) {
    nlohmann::json document = nlohmann::json::parse(packed);
    for (auto& entry : document["files"])
      if (entry["path"] == file) {
        const std::string data = entry["data"];
        entry["data"] = data.substr(0, keep / 3 * 4);
      }
    return document.dump();
  }
  // The world's planet chosen on the map, as a player, and Yes on the join question.
  void Choose() {
    OpenMap();
    ChoosePlanet(Raptors);
    ASSERT_NE(WaitForJoinQuestion<Raptors>(), nullptr);
    ASSERT_TRUE(game.Click(game.InPopup(FirstOpenPopup(Raptors), "Yes")));
  }
  // Frames until `done`, while the host's thread answers: its answer takes real time, however fast frames run.
  bool WaitForHost(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  std::string Background() {
    auto* sprite = game.Find("WorldOfRaptorsEventController/Board/Background")->get_component<engine::SpriteRenderer>();
    return sprite && sprite->has_sprite() ? sprite->sprite().texture.path() : "";
  }

  net_test::Gate release;
  std::mutex mutex;
  std::string link, packed;
  const fs::path relative = "glimmora-world-art-" + std::to_string(::getpid());
  net_test::TestHttpServer server{[this](const net_test::HttpRequest& request, net_test::HttpConnection& connection) {
    if (request.path != "/cdn/" + link) return connection.respond(404, "");
    release.wait(std::chrono::seconds(20));
    std::string body;
    {
      std::lock_guard lock(mutex);
      body = packed;
    }
    connection.respond(200, body);
  }};
};

TEST_F(WorldArtLoading, AWorldWaitsForItsArtAndNeverShowsAPictureItCannotDraw) {
  // Kept in a cache folder named relative to the working folder, the art is drawn all the same.
  engine::AssetBundleCache::set_root(relative);

  // Held back by the host: the download's popup over the map, the world closed, nothing magenta.
  Choose();
  for (int i = 0; i < 5; ++i) {
    game.Seconds(0.5);
    ASSERT_NE(game.Popup<DownloadingAssetsPopup>(), nullptr) << "still loading";
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Magenta(game.Screenshot()), 0);
  }
  gametest::KeepShot(game.Screenshot(), "world-art-loading.png");
  // The art comes: the world shows with its own pictures.
  release.open();
  ASSERT_TRUE(WaitForHost([] { return IsOpen() && Map().IsClosed(); }));
  DismissInvitations();
  EXPECT_EQ(Magenta(game.Screenshot()), 0);
  EXPECT_TRUE(fs::path(Background()).is_absolute()) << Background();
  EXPECT_TRUE(fs::exists(Background())) << Background();
  gametest::KeepShot(game.Screenshot(), "world-art-in.png");
  Controller().ClosePlanet();
  game.Seconds(1.5);

  // A bundle whose background is cut short: the world stays closed behind a failed download.
  engine::AssetBundleCache::set_root(game.DataFolder() / "OtherCache");
  Serve(CutShort("background.png", 300));
  OpenMap();
  ChoosePlanet(Raptors);
  ASSERT_TRUE(WaitForHost([&] { return game.Popup<NoInternetPopup>() || IsOpen(); }));
  game.Seconds(1);
  EXPECT_EQ(Magenta(game.Screenshot()), 0);
  EXPECT_FALSE(IsOpen());
  EXPECT_NE(game.Popup<NoInternetPopup>(), nullptr) << "it ends as a failed download";
  gametest::KeepShot(game.Screenshot(), "world-art-broken.png");
}

}  // namespace
