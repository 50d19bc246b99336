/*
 * Checks the disk cache of downloaded asset bundles, from the packed text of a download to an
 * opened bundle. A download is JSON with a list of files, each a path and Base64 data; store
 * unpacks it under the cache root by name and version and opens it, and load_cached opens it again
 * later. A bundle that is already open is not opened twice, so the tests unload before they load
 * from the cache. The fixture points the cache at the test's own data folder.
 */
#include "engine/resources/AssetBundleCache.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include "core/resources/ResourcesTestSupport.h"
#include "engine/core/Base64.h"

namespace resourcestest {
namespace {

using engine::AssetBundleCache;

// Builds the text of a download in the form store expects. Nothing is checked here, so tests can
// also pack lists that store must refuse.
std::string Packed(const std::vector<std::pair<std::string, std::string>>& files) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& [path, text] : files) {
    // The encoder takes bytes, so the text is viewed as such without copying it; the view is used
    // while files is still alive.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    list.push_back({{"path", path}, {"data", engine::base64::encode({bytes, text.size()})}});
  }
  return nlohmann::json{{"files", list}}.dump();
}

class AssetBundleCacheTest : public gametest::GameTest {
 protected:
  AssetBundleCacheTest() { AssetBundleCache::set_root(dataFolder / "cache"); }
  // The root is static, so the override is taken away again for the tests that follow.
  ~AssetBundleCacheTest() override { AssetBundleCache::set_root(std::nullopt); }

  // Nothing but whole version folders under the cache.
  int Entries() {
    // Counts files and folders at every depth. With the error code, a cache folder that does not
    // exist counts as 0 and does not throw.
    int n = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dataFolder / "cache", ec), end; !ec && it != end; it.increment(ec)) ++n;
    return n;
  }

  // Gives the asset name "a" to the file art/a.json, which is why the tests load "a" and not a
  // path.
  const std::string manifest = R"({"assets":[{"name":"a","file":"art/a.json"}]})";
  const std::string url = "https://cdn.example/planets/far";
};

TEST_F(AssetBundleCacheTest, StoresOpensAndClearsByName) {
  auto bundle =
      AssetBundleCache::store(url, "far", 0, Packed({{"bundle.json", manifest}, {"art/a.json", "{\"x\":1}"}}));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "far");
  EXPECT_EQ((*bundle->load_asset<nlohmann::json>("a"))["x"], 1);
  EXPECT_TRUE(AssetBundleCache::is_cached(url, "far", 0));
  EXPECT_FALSE(AssetBundleCache::is_cached(url, "far", 1)) << "versions are apart";
  EXPECT_FALSE(AssetBundleCache::is_cached(url + "2", "far", 0)) << "and so are URLs";
  // Null because the bundle is open, not because it is missing: after the unload the same call
  // succeeds.
  EXPECT_EQ(AssetBundleCache::load_cached(url, "far", 0), nullptr) << "already open";
  bundle->unload(true);
  EXPECT_TRUE(AssetBundleCache::load_cached(url, "far", 0));
  engine::AssetBundle::unload_all(true);
  EXPECT_TRUE(AssetBundleCache::clear_cached_versions("far"));
  EXPECT_FALSE(AssetBundleCache::is_cached(url, "far", 0));
  // The first call removed what there was, so the second has nothing to clear and answers false.
  EXPECT_FALSE(AssetBundleCache::clear_cached_versions("far"));
}

TEST_F(AssetBundleCacheTest, RefusedDownloadsLeaveNothingBehind) {
  struct Case {
    const char* what;
    std::string name;
    std::string body;
  };
  // The cases with a bad path or a bad name carry a proper manifest, so it is the path or the name
  // that gets them refused.
  const Case cases[] = {
      {"not JSON", "far", "half a bundle"},
      {"no file list", "far", R"({"assets":[]})"},
      {"no bundle.json", "far", Packed({{"art/a.json", "{}"}})},
      {"a path out of the folder", "far", Packed({{"bundle.json", manifest}, {"../escape.json", "{}"}})},
      {"an absolute path", "far", Packed({{"bundle.json", manifest}, {"/tmp/escape.json", "{}"}})},
      {"a bad Base64 entry", "far", R"({"files":[{"path":"bundle.json","data":"***"}]})"},
      {"a name with a folder", "a/b", Packed({{"bundle.json", manifest}})},
      {"a name going up", "..", Packed({{"bundle.json", manifest}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AssetBundleCache::store(url, c.name, 0, c.body), nullptr);
    EXPECT_FALSE(AssetBundleCache::is_cached(url, c.name, 0));
    // At most the empty folder of the name: no temporary, no half bundle.
    EXPECT_LE(Entries(), 1);
    EXPECT_FALSE(fs::exists(dataFolder / "escape.json"));
  }
}

TEST_F(AssetBundleCacheTest, ARefusedNewCopyKeepsTheOldOne) {
  ASSERT_TRUE(AssetBundleCache::store(url, "far", 0, Packed({{"bundle.json", manifest}, {"art/a.json", "{}"}})));
  // Closed first, as an open bundle would make load_cached answer null below and hide whether the
  // old copy survived.
  engine::AssetBundle::unload_all(true);
  // The same address, name and version, but without bundle.json.
  EXPECT_EQ(AssetBundleCache::store(url, "far", 0, Packed({{"art/a.json", "{}"}})), nullptr);
  EXPECT_TRUE(AssetBundleCache::load_cached(url, "far", 0));
}

// A cached copy whose files are not what was unpacked (a full disk, a crash while writing, a cleaner) is never opened
// with a picture the renderer cannot draw: it goes, and the next load fetches the bundle again.
TEST_F(AssetBundleCacheTest, ADamagedCachedCopyIsDroppedSoThatItIsFetchedAgain) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> damage;
  };
  auto overwrite = [](const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; };
  // In the second case {"x":2} is as long as the stored {"x":1}, so comparing sizes is not enough
  // to notice it.
  const Case cases[] = {
      {"a file cut short", [&](const fs::path& f) { overwrite(f / "art/a.json", "{\"x\""); }},
      {"a file changed, as long as before", [&](const fs::path& f) { overwrite(f / "art/a.json", "{\"x\":2}"); }},
      {"a file gone", [](const fs::path& f) { fs::remove(f / "art/a.json"); }},
      {"the list of what was unpacked gone", [](const fs::path& f) { fs::remove(f / ".cache-contents.json"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored anew for each case, since the case before ended with the copy removed.
    ASSERT_TRUE(
        AssetBundleCache::store(url, "far", 0, Packed({{"bundle.json", manifest}, {"art/a.json", "{\"x\":1}"}})));
    engine::AssetBundle::unload_all(true);
    fs::path folder;
    // The name of the version folder is the cache's own business, so it is found by listing. One
    // version is stored at a time, so there is one folder to find.
    for (const auto& entry : fs::directory_iterator(dataFolder / "cache" / "far")) folder = entry.path();
    // Shows that the copy was good, so the null after the damage is due to the damage.
    ASSERT_TRUE(AssetBundleCache::load_cached(url, "far", 0)) << "whole, it opens";
    engine::AssetBundle::unload_all(true);
    c.damage(folder);
    // This attempt to load is what notices the damage and deletes the folder; the two checks below
    // see its result.
    EXPECT_EQ(AssetBundleCache::load_cached(url, "far", 0), nullptr);
    EXPECT_FALSE(AssetBundleCache::is_cached(url, "far", 0)) << "no longer counted as cached";
    EXPECT_FALSE(fs::exists(folder));
  }
}

}  // namespace
}  // namespace resourcestest
