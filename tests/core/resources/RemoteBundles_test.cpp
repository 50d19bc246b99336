/*
 * Runs the remote bundle path end to end against a small HTTP server on loopback: the version
 * check on the manifest, the download, the disk cache, the retries, and the popup that shows it
 * all to the player. The fixture puts a packed bundle and its manifest on that server and points
 * the config at it; each test then changes an answer, steps frames until something ends, and
 * checks hit counts, the stored version and the cache folder. Some tests clear the config instead
 * and use the built-in host. The manager's state is static and outlives a test, so a test that
 * leaves a transfer hanging cancels it before it returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "core/resources/PlanetAssetsData.h"
#include "core/resources/RemoteBundlesManager.h"
#include "core/resources/ResourcesTestSupport.h"
#include "engine/core/Time.h"
#include "engine/net/TestHttpServer.h"
#include "engine/services/Config.h"
#include "engine/services/Preferences.h"
#include "kit/popups/DownloadingAssetsPopup.h"
#include "kit/popups/NoInternetPopup.h"

namespace resourcestest {
namespace {

// One string with three uses: the path on the host, the preferences key of the stored version and,
// by its last part, the name of the cache folder.
constexpr const char* kLink = "planets/remote-bugs";

// A content host on loopback: files by path under "/cdn/", 404 otherwise. A test may take over the
// answers of one path with its own handler.
class ContentHost {
 public:
  using Custom = std::function<void(int hit, net_test::HttpConnection&)>;

  // Replaces any earlier answer for the path, which is how a test publishes a new version halfway.
  // A handler set with Handle for the same path wins over it.
  void Put(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex);
    files["/cdn/" + path] = {status, std::move(body)};
  }
  // The handler gets the number of the request for its path, counted from 1, so it can fail the
  // first attempt and serve the next.
  void Handle(const std::string& path, Custom custom) {
    std::lock_guard lock(mutex);
    customs["/cdn/" + path] = std::move(custom);
  }
  // A path never requested reads as 0, because the map lookup creates a zero entry.
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex);
    return hits["/cdn/" + path];
  }
  std::string Url() const { return server.url("/cdn"); }

 private:
  // Counts the request and copies the answer under the lock, then replies after releasing it. A
  // handler may block for seconds, and the test thread has to be able to call Hits meanwhile.
  void Serve(const net_test::HttpRequest& request, net_test::HttpConnection& connection) {
    Custom custom;
    std::pair<int, std::string> file{404, ""};
    int hit;
    {
      std::lock_guard lock(mutex);
      // Counted before the reply is sent, so Hits can show a request whose answer the client has
      // not received yet.
      hit = ++hits[request.path];
      if (auto it = customs.find(request.path); it != customs.end()) custom = it->second;
      if (auto it = files.find(request.path); it != files.end()) file = it->second;
    }
    if (custom) return custom(hit, connection);
    connection.respond(file.first, file.second);
  }

  std::mutex mutex;
  std::map<std::string, std::pair<int, std::string>> files;
  std::map<std::string, Custom> customs;
  std::map<std::string, int> hits;

 public:
  // Declared after the mutex and the maps so that it is built last and destroyed first: its
  // handler reads them from the first request on.
  net_test::TestHttpServer server{[this](const net_test::HttpRequest& r, net_test::HttpConnection& c) { Serve(r, c); }};
};

// The manifest put on this host says "CRC: 2001", while the one in the remote folder on disk says
// "CRC: 100". The stored version therefore tells which host answered.
class RemoteBundlesTest : public BundleResourcesTest {
 protected:
  RemoteBundlesTest() {
    // The base fixture's constructor has already written the remote folder by now. The packed
    // bytes are kept because custom handlers send them too.
    packed = *engine::AssetBundleCache::pack_folder(root / "remote" / kLink);
    host.Put(std::string(kLink) + ".manifest", "ManifestFileVersion: 0\nCRC: 2001\nHashes:\n");
    host.Put(kLink, packed);
    engine::Config::instance().load_text(R"({"ContentHost":")" + host.Url() + R"("})");
  }

  // Runs one download to its end. A done handle may still carry no bundle, so callers check
  // assetBundle themselves.
  std::shared_ptr<AssetBundleLoadingRequest> Download(const std::string& crc = "") {
    auto handle = RemoteBundlesManager::LoadAssetBundleAsync(kLink, crc);
    EXPECT_TRUE(handle);
    if (handle) {
      // EXPECT and not ASSERT, since the ASSERT macros return without a value and this function
      // returns a handle.
      EXPECT_TRUE(RunUntil([&] { return handle->isDone; }));
    }
    return handle;
  }

  // The popup of a remote planet load, opened and tracking.
  DownloadingAssetsPopup* OpenPopup() {
    DownloadingAssetsPopup::RegisterTemplate();
    auto* popup = PopupSystem::Instance()->OpenPopup<DownloadingAssetsPopup>();
    popup->OnSuccess.add([this](std::shared_ptr<engine::AssetBundle> bundle) { succeeded.push_back(bundle); });
    popup->OnFail.add([this] {
      ++popupFailed;
      // Sampled inside the failure callback, because the order of the two is what matters and a
      // look after the wait could not show it.
      noInternetOpenAtFail = PopupSystem::Instance()->GetActivePopup<NoInternetPopup>() != nullptr;
    });
    return popup;
  }

  // The fallback text keeps a missing key apart from a stored empty line, which counts as a
  // version too.
  std::string Stored() { return engine::Preferences::get_string(kLink, "<none>"); }
  fs::path CacheOf(const std::string& name) { return dataFolder / "cache" / name; }

  ContentHost host;
  std::string packed;
  std::vector<std::shared_ptr<engine::AssetBundle>> succeeded;
  int popupFailed = 0;
  bool noInternetOpenAtFail = false;
};

// Runs a table through CheckUpdate. When it reports an update it also leaves a callback in
// confirmVersion, and calling that must leave the manifest's version in the preferences.
TEST_F(RemoteBundlesTest, TheVersionCheckAsksTheManifestOnlyWhenItCanTellSomething) {
  struct Case {
    const char* what;
    std::optional<std::string> stored;
    std::string crc;
    std::optional<std::string> manifest;  // none: 404
    bool reachable;
    bool expected;
    bool asksManifest;
  };
  // The version is the manifest's second line. "M\nCRC: 5\n" gives "CRC: 5": against a stored
  // "CRC: 4" that is an update, against "CRC: 5" it is not. A manifest of one line has no version,
  // so there is no update even with nothing stored, while "M\n\nmore" has the empty version, which
  // differs from "CRC: 5".
  const Case cases[] = {
      {"nothing stored", std::nullopt, "", "M\nCRC: 5\n", true, true, true},
      {"same version", "CRC: 5", "", "M\nCRC: 5\n", true, false, true},
      {"new version", "CRC: 4", "", "M\nCRC: 5", true, true, true},
      {"required version is the stored one", "CRC: 5", "CRC: 5", "M\nCRC: 6\n", true, false, false},
      {"required version differs", "CRC: 4", "CRC: 5", "M\nCRC: 5\n", true, true, true},
      {"no manifest", std::nullopt, "", std::nullopt, true, false, true},
      {"manifest of one line", std::nullopt, "", "CRC: 5", true, false, true},
      {"empty second line is a version", "CRC: 5", "", "M\n\nmore", true, true, true},
      {"offline", std::nullopt, "", "M\nCRC: 5\n", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The key has to be deleted for the cases with nothing stored, since an earlier case wrote it
    // through confirmVersion.
    if (c.stored)
      engine::Preferences::set_string(kLink, *c.stored);
    else
      engine::Preferences::delete_key(kLink);
    host.Put(std::string(kLink) + ".manifest", c.manifest.value_or(""), c.manifest ? 200 : 404);
    engine::WebRequestManager::instance().set_network_reachable(c.reachable);
    // Hits add up over the whole table, so each case compares against its own starting count.
    const int before = host.Hits(std::string(kLink) + ".manifest");
    // Cleared because it is static: a callback left by the previous case would look like an update
    // in this one.
    RemoteBundlesManager::confirmVersion = nullptr;

    EXPECT_EQ(RemoteBundlesManager::CheckUpdate(kLink, c.crc), c.expected);
    EXPECT_EQ(host.Hits(std::string(kLink) + ".manifest") - before, c.asksManifest ? 1 : 0);
    ASSERT_EQ(static_cast<bool>(RemoteBundlesManager::confirmVersion), c.expected);
    if (c.expected) {
      RemoteBundlesManager::confirmVersion();
      EXPECT_EQ(Stored(), RemoteBundlesManager::ManifestVersion(*c.manifest).value());
    }
  }
  // Reachability is set on a shared instance, so it is put back for the tests that follow.
  engine::WebRequestManager::instance().set_network_reachable(true);
}

// Four downloads in a row share one cache and one host, so the hit counts below are running
// totals: the bundle goes 1, 1, 1, 2 and the manifest 1, 2, 2 up to the third download.
TEST_F(RemoteBundlesTest, DownloadsAreCachedAndDownloadedAgainOnlyForANewVersion) {
  // A stale copy from an older version.
  WriteFile(CacheOf("remote-bugs") / "0-old" / "bundle.json", "{}");

  auto first = Download();
  ASSERT_TRUE(first->assetBundle);
  EXPECT_TRUE(first->assetBundle->contains("planet.bundle.creature.1"));
  EXPECT_FALSE(fs::exists(CacheOf("remote-bugs") / "0-old")) << "a new version clears the cache";
  EXPECT_EQ(Stored(), "CRC: 2001");
  EXPECT_EQ(host.Hits(kLink), 1);
  // Closed so that the next download has to open the bundle again instead of meeting it already
  // open.
  first->assetBundle->unload(true);

  // Unchanged manifest: the cached copy, no clearing, nothing stored anew.
  WriteFile(CacheOf("remote-bugs") / "marker", "x");
  engine::Preferences::set_string(kLink, "CRC: 2001");
  auto second = Download();
  ASSERT_TRUE(second->assetBundle);
  EXPECT_EQ(host.Hits(kLink), 1) << "served from the cache";
  EXPECT_EQ(host.Hits(std::string(kLink) + ".manifest"), 2);
  EXPECT_TRUE(fs::exists(CacheOf("remote-bugs") / "marker"));
  second->assetBundle->unload(true);

  // The required version is the stored one: the host is not asked at all.
  auto third = Download("CRC: 2001");
  ASSERT_TRUE(third->assetBundle);
  EXPECT_EQ(host.Hits(std::string(kLink) + ".manifest"), 2);
  EXPECT_EQ(host.Hits(kLink), 1);
  third->assetBundle->unload(true);

  // A new version on the host: downloaded again.
  host.Put(std::string(kLink) + ".manifest", "ManifestFileVersion: 0\nCRC: 2002\n");
  auto fourth = Download();
  ASSERT_TRUE(fourth->assetBundle);
  EXPECT_EQ(host.Hits(kLink), 2);
  EXPECT_FALSE(fs::exists(CacheOf("remote-bugs") / "marker"));
  EXPECT_EQ(Stored(), "CRC: 2002");
}

// Shows that a cached copy is only used if it can be read: a broken asset leads to a second fetch,
// even though the version is unchanged.
TEST_F(RemoteBundlesTest, ADamagedCachedCopyIsFetchedAgainAndOpens) {
  auto first = Download();
  ASSERT_TRUE(first->assetBundle);
  first->assetBundle->unload(true);
  EXPECT_EQ(host.Hits(kLink), 1);
  // One of its assets cut short on disk.
  bool damaged = false;
  for (const auto& entry : fs::recursive_directory_iterator(CacheOf("remote-bugs"))) {
    const std::string file = entry.path().filename().string();
    // The asset list in bundle.json and files starting with a dot are left alone, so the folder
    // still looks complete and only the content of one asset is broken.
    if (!damaged && entry.is_regular_file() && file != "bundle.json" && file.front() != '.') {
      std::ofstream(entry.path(), std::ios::trunc) << "{";
      damaged = true;
    }
  }
  // Without this the test could go on with an intact cache if the walk found no file to cut.
  ASSERT_TRUE(damaged);
  // Stored and required version are equal, so the version check gives no reason to download and
  // the second hit below comes from the damage alone.
  engine::Preferences::set_string(kLink, "CRC: 2001");
  auto second = Download("CRC: 2001");
  ASSERT_TRUE(second->assetBundle) << "fetched again";
  EXPECT_EQ(host.Hits(kLink), 2);
  EXPECT_TRUE(second->assetBundle->contains("planet.bundle.creature.1"));
}

// The manager holds one download. A second request gets null at once and is not queued, and the
// first one goes on undisturbed to its end, which frees the manager.
TEST_F(RemoteBundlesTest, OneDownloadAtATime) {
  auto first = RemoteBundlesManager::LoadAssetBundleAsync(kLink, "");
  ASSERT_TRUE(first);
  EXPECT_FALSE(RemoteBundlesManager::IsAvailable());
  EXPECT_EQ(RemoteBundlesManager::LoadAssetBundleAsync(kLink, ""), nullptr);

  // A popup that finds the manager busy closes and tells its caller.
  auto* popup = OpenPopup();
  popup->SetBundleToTrack(kLink, "");
  ASSERT_TRUE(RunUntil([&] { return popupFailed == 1; }));
  EXPECT_TRUE(succeeded.empty());

  ASSERT_TRUE(RunUntil([&] { return first->isDone; }));
  EXPECT_TRUE(RemoteBundlesManager::IsAvailable());
}

TEST_F(RemoteBundlesTest, AFailedAttemptIsRetriedOneSecondLater) {
  host.Handle(kLink, [this](int hit, net_test::HttpConnection& c) {
    if (hit == 1)
      c.respond(500, "busy");
    else
      c.respond(200, packed);
  });
  auto* popup = OpenPopup();
  popup->SetBundleToTrack(kLink, "");
  // Both conditions are needed: the host counts the hit before it answers, so the client may still
  // be waiting when the count reaches 1. The order matters as well, since the request is only
  // looked at once the host has seen it.
  ASSERT_TRUE(RunUntil([&] { return host.Hits(kLink) == 1 && popup->loadingRequest->webRequest->is_done(); }));
  const double failedAt = engine::Time::unscaled_time();
  // Nothing more until a second has passed, however much wall time goes by.
  for (int i = 0; i < 5; ++i) {
    app.step(0.15f);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Guards the premise of the next line: no second hit proves something only while the second has
  // not yet passed.
  EXPECT_LT(engine::Time::unscaled_time() - failedAt, 1.0);
  EXPECT_EQ(host.Hits(kLink), 1);

  ASSERT_TRUE(RunUntil([&] { return !succeeded.empty(); }));
  EXPECT_EQ(host.Hits(kLink), 2);
  // One failure and then a success leave the counter at 1, so the successful attempt is not
  // counted.
  EXPECT_EQ(RemoteBundlesManager::attempts, 1);
  ASSERT_TRUE(succeeded[0]);
  EXPECT_TRUE(succeeded[0]->contains("planet.bundle.creature.1"));
  EXPECT_EQ(popupFailed, 0);
}

// Every attempt gets a 503. After the third the popup fails once, and the manager is free again.
TEST_F(RemoteBundlesTest, ThreeFailedAttemptsReportFailureAndStillStoreTheNewVersion) {
  host.Put(kLink, "", 503);
  auto* popup = OpenPopup();
  popup->SetBundleToTrack(kLink, "");
  ASSERT_TRUE(RunUntil([&] { return popupFailed > 0; }));
  EXPECT_EQ(popupFailed, 1);
  EXPECT_TRUE(noInternetOpenAtFail) << "the no-internet popup comes first";
  EXPECT_TRUE(succeeded.empty());
  EXPECT_EQ(host.Hits(kLink), 3);
  // The version is stored although no bundle arrived, so the next check against the same manifest
  // reports no update.
  EXPECT_EQ(Stored(), "CRC: 2001");
  EXPECT_TRUE(RemoteBundlesManager::IsAvailable());
}

// Attempt 1 sends half of a 5 MB bundle and breaks; attempt 2 delivers it whole.
TEST_F(RemoteBundlesTest, ADownloadThatBreaksHalfWayShowsItsProgressAndLeavesNoHalfBundle) {
  // 5 * 1024 * 1024 bytes, which the popup prints as "5.0Mb"; half of it is 2621440 bytes, printed
  // as "2.5Mb".
  constexpr std::size_t kSize = 5242880;
  // Keeps the first connection open at exactly half, so the popup's text and bar stand still while
  // they are checked.
  net_test::Gate release;
  host.Handle(kLink, [&](int hit, net_test::HttpConnection& c) {
    if (hit == 1) {
      c.send("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kSize) + "\r\nConnection: close\r\n\r\n");
      c.send(std::string(kSize / 2, 'x'));
      // Longer than the 8 s limit of RunUntil, so the connection does not break while the test
      // still waits for the progress text.
      release.wait(std::chrono::seconds(10));
      return;  // the connection closes short of its length
    }
    c.respond(200, packed);
  });
  auto* popup = OpenPopup();
  popup->SetBundleToTrack(kLink, "");
  ASSERT_TRUE(RunUntil([&] { return popup->progressText && popup->progressText->text == "2.5Mb/5.0Mb"; }))
      << (popup->progressText ? popup->progressText->text : "no text");
  EXPECT_NEAR(popup->progressImage->get_fill_amount(), 0.5f, 1e-6f);
  EXPECT_EQ(popup->fullSize, "5.0Mb");
  // Lets the handler return, which closes the connection at half the announced length and makes
  // attempt 1 fail.
  release.open();

  // Stops on either outcome, so a failure shows at once instead of after the time limit.
  ASSERT_TRUE(RunUntil([&] { return !succeeded.empty() || popupFailed > 0; }));
  ASSERT_EQ(succeeded.size(), 1u);
  EXPECT_TRUE(succeeded[0]->contains("planet.bundle.creature.1"));
  EXPECT_EQ(host.Hits(kLink), 2);
  // One version folder, whole; no temporary left.
  int folders = 0;
  // Counts every entry, whatever its name, so a temporary left by the broken attempt would raise
  // the count or lack its bundle.json.
  for (const auto& entry : fs::directory_iterator(CacheOf("remote-bugs"))) {
    ++folders;
    EXPECT_TRUE(fs::exists(entry.path() / "bundle.json")) << entry.path();
  }
  EXPECT_EQ(folders, 1);
}

// Planet 3 is a Bugs planet whose link is kLink. Its bundle holds the asset
// "planet.bundle.creature.1", so the manager books the use under "creatures-bugs".
TEST_F(RemoteBundlesTest, ARemotePlanetWithTheCreatureMarkCountsAsLoadedAtOnce) {
  ResourcesManager::LoadNewPlanetResources(3);
  EXPECT_TRUE(ResourcesManager::IsSomethingLoading()) << "the start-up waits for the download";
  ASSERT_TRUE(PopupSystem::Instance()->GetActivePopup<DownloadingAssetsPopup>());
  ASSERT_TRUE(RunUntil([&] { return !ResourcesManager::IsSomethingLoading(); }));
  EXPECT_EQ(planetLoaded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Uses("creatures-bugs"), 1) << "the download stands for the race's creature bundle";
  EXPECT_TRUE(IsOpen("creatures-bugs"));
  EXPECT_EQ(announced, std::vector<std::string>{"creatures"});
  ASSERT_TRUE(PlanetAssetsData::GetPlanetAssets(3));

  // Loading it again while open: one more use, no download, no event.
  ResourcesManager::LoadNewPlanetResources(3);
  EXPECT_FALSE(ResourcesManager::IsSomethingLoading());
  EXPECT_EQ(Uses("creatures-bugs"), 2);
  EXPECT_EQ(host.Hits(kLink), 1);

  ResourcesManager::UnloadOldPlanetResources();
  // Two loads gave two uses and the first unload took one back. This call finds no planet loaded
  // and must not take the other.
  ResourcesManager::UnloadOldPlanetResources();  // nothing loaded any more: nothing happens
  Frames(3);
  EXPECT_TRUE(IsOpen("creatures-bugs")) << "the second use still holds it";
}

// Planet 5's bundle downloads well but lacks the creature asset, so the load ends as failed and
// neither the bundle nor a use stays behind.
TEST_F(RemoteBundlesTest, ARemoteBundleWithoutTheCreatureMarkIsUnloadedAndReportedFailed) {
  engine::Config::instance().clear();  // the built-in content host, serving the test's remote folder
  ResourcesManager::LoadNewPlanetResources(5);
  ASSERT_TRUE(RunUntil([&] { return failed > 0; }));
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(planetLoaded, 0);
  EXPECT_FALSE(IsOpen("remote-plain"));
  EXPECT_FALSE(IsOpen("creatures-bugs"));
  EXPECT_TRUE(ResourcesManager::LoadedAssets().empty());
  EXPECT_FALSE(ResourcesManager::IsSomethingLoading());
  // The version of a refused bundle is stored all the same.
  EXPECT_EQ(engine::Preferences::get_string("planets/remote-plain"), "CRC: 7");
}

// With no content host in the config the manager falls back to its own address. The stored "CRC:
// 100" comes from the manifest on disk, which proves that the loopback host was not used.
TEST_F(RemoteBundlesTest, TheBuiltInHostServesTheRemoteFolder) {
  engine::Config::instance().clear();
  EXPECT_EQ(RemoteBundlesManager::GetDomain(), "glimmora-server://server/bundles/");
  ResourcesManager::LoadNewPlanetResources(3);
  ASSERT_TRUE(RunUntil([&] { return planetLoaded > 0 || failed > 0; }));
  EXPECT_EQ(planetLoaded, 1);
  EXPECT_TRUE(IsOpen("creatures-bugs"));
  EXPECT_EQ(Stored(), "CRC: 100");
}

TEST_F(RemoteBundlesTest, TheBackKeyDoesNotCloseTheDownloadPopup) {
  host.Handle(kLink, [](int, net_test::HttpConnection& c) { c.hang(); });
  auto* popup = OpenPopup();
  popup->SetBundleToTrack(kLink, "");
  ASSERT_TRUE(RunUntil([&] { return Visible(popup); }, 3000));
  // 100 frames of 0.02 s are 2 s of engine time.
  Frames(100);  // past the open animation
  PressBack();
  Frames(30);
  EXPECT_TRUE(Visible(popup));
  EXPECT_EQ(PopupSystem::Instance()->GetActivePopup<DownloadingAssetsPopup>(), popup);
  // The request would never end by itself, so it is cancelled here and does not run on into the
  // next test.
  RemoteBundlesManager::Cancel();
  popup->loadingRequest->webRequest->abort();
}

// 60 frames of 0.02 s cover 1.2 s. A step every 0.1 s is one every five frames, which gives 12, or
// one more or less depending on where in a step the loop starts.
TEST_F(RemoteBundlesTest, WhileADownloadHangsItsSpinnerTurnsInFortyDegreeSteps) {
  host.Handle(kLink, [](int, net_test::HttpConnection& c) { c.hang(); });
  auto* popup = OpenPopup();
  popup->SetBundleToTrack(kLink, "");
  ASSERT_TRUE(RunUntil([&] { return Visible(popup); }, 3000));
  engine::Transform* spinner = popup->game_object()->transform().find("Window/Spinner");
  ASSERT_NE(spinner, nullptr);
  float last = spinner->local_euler_angles().z;
  int steps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    const float angle = spinner->local_euler_angles().z;
    if (angle == last) continue;
    ++steps;
    // Adding 360 before the remainder handles the wrap: from 320 to 0 gives 40. A turn the other
    // way would give 320 and fail, so the direction is checked too.
    EXPECT_NEAR(std::fmod(angle - last + 360.f, 360.f), 40.f, 0.01f) << "a visible step, not a smooth turn";
    last = angle;
  }
  EXPECT_NEAR(steps, 12, 1) << "one step every tenth of a second, over 1.2 s";
  RemoteBundlesManager::Cancel();
  popup->loadingRequest->webRequest->abort();
}

// No frame runs between CloseAll and the checks, so the failure event and the end of the loading
// state must come from the closing itself.
TEST_F(RemoteBundlesTest, ClosingTheDownloadPopupFromOutsideEndsTheWait) {
  host.Handle(kLink, [](int, net_test::HttpConnection& c) { c.hang(); });
  ResourcesManager::LoadNewPlanetResources(3);
  auto* popup = PopupSystem::Instance()->GetActivePopup<DownloadingAssetsPopup>();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(RunUntil([&] { return Visible(popup); }, 3000));
  EXPECT_TRUE(ResourcesManager::IsSomethingLoading());
  PopupSystem::Instance()->CloseAll();
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(ResourcesManager::IsSomethingLoading()) << "the start-up must not wait for a closed popup";
  popup->loadingRequest->webRequest->abort();
  RemoteBundlesManager::Cancel();
}

TEST(RemoteBundlesNames, LinksAndManifestLines) {
  EXPECT_EQ(RemoteBundlesManager::BundleNameOf("planets/remote-bugs"), "remote-bugs");
  EXPECT_EQ(RemoteBundlesManager::BundleNameOf("no-folder"), "");
  // A valid link is one folder and one name, as in "planets/remote-bugs". Parent steps, a leading
  // slash, a deeper path, a missing folder or name, a query, a drive and a backslash are all
  // refused, since the link becomes a URL path and its last part a cache folder.
  const std::pair<const char*, bool> links[] = {
      {"planets/remote-bugs", true}, {"planets/../x", false}, {"../planets/x", false},  {"/planets/x", false},
      {"planets/a/b", false},        {"planets", false},      {"planets/x?y=1", false}, {"c:/x", false},
      {"planets\\x", false},         {"planets/", false}};
  for (auto [link, ok] : links) EXPECT_EQ(RemoteBundlesManager::IsValidLink(link), ok) << link;
  EXPECT_EQ(RemoteBundlesManager::ManifestVersion("a\nb\nc"), "b");
  EXPECT_EQ(RemoteBundlesManager::ManifestVersion("a\nb"), "b");
  // The text between the first and second line feed is taken as it is, so a carriage return stays
  // in the version and "b\r" would not equal a stored "b".
  EXPECT_EQ(RemoteBundlesManager::ManifestVersion("a\r\nb\r\n"), "b\r") << "the whole line is compared";
  EXPECT_EQ(RemoteBundlesManager::ManifestVersion("one line"), std::nullopt);
  EXPECT_EQ(RemoteBundlesManager::ManifestVersion(""), std::nullopt);
  EXPECT_EQ(DownloadingAssetsPopup::Megabytes(5242880), "5.0Mb");
  // 2621440 / 1048576 = 2.5, always printed with one decimal.
  EXPECT_EQ(DownloadingAssetsPopup::Megabytes(2621440), "2.5Mb");
  EXPECT_EQ(DownloadingAssetsPopup::Megabytes(0), "0.0Mb");
}

}  // namespace
}  // namespace resourcestest
