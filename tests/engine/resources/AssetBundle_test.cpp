/*
 * Checks how asset bundles are opened, read and unloaded, at once or through requests. A bundle is
 * open at most once at a time, and the list of open bundles is shared by the whole program, so the
 * fixture closes everything after a test. Requests move forward only when Resources is polled,
 * which lets the tests look at them between two steps. Failures return null and log an error, and
 * the fixture collects those errors to count them.
 */
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

namespace bundletest {

struct CreatureRow {
  std::int32_t Id = 0;
  std::string Name;
};
ENGINE_RECORD(CreatureRow, Id, Name)

struct CreaturesDB {
  static constexpr std::string_view asset_type = "CreaturesDB";
  std::vector<CreatureRow> Creatures;
};
ENGINE_RECORD(CreaturesDB, Creatures)

struct PlanetAssetsData {
  static constexpr std::string_view asset_type = "PlanetAssetsData";
  // The default differs from the 3 stored in the fixture, so a field that was not read would be
  // noticed.
  std::int32_t PlanetId = -1;
};
ENGINE_RECORD(PlanetAssetsData, PlanetId)

}  // namespace bundletest

namespace {

using namespace bundletest;
using engine::AssetBundle;
using engine::Log;
using engine::LogLevel;
using engine::Resources;

// Points Resources at the fixture folder and gathers logged errors for the tests. Log, Resources
// and the open bundles outlive a test, so what is set up here has to be taken down again.
class AssetBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::set_root(GLIMMORA_SOURCE_DIR "/tests/engine/resources/fixtures");
    Log::set_echo(false);
    // The listener holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    token_ = Log::add_listener([this](LogLevel level, const std::string& message, const std::string&) {
      if (level == LogLevel::Error) errors_.push_back(message);
    });
  }
  void TearDown() override {
    AssetBundle::unload_all(true);
    // Opening a bundle takes two polls in the tests below, so four give a request left over by a
    // test time to finish.
    for (int i = 0; i < 4; ++i) Resources::poll();  // let no request leak into the next test
    Log::remove_listener(token_);
    Log::set_echo(true);
  }
  Log::ListenerToken token_{};
  // Error messages only; the tests clear it before a step whose errors they count.
  std::vector<std::string> errors_;
};

TEST_F(AssetBundleTest, OpensAndLoadsDataAndTextAssets) {
  const auto bundle = AssetBundle::load_from_folder("creatures");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "creatures");
  EXPECT_TRUE(bundle->contains("CreaturesDB.asset"));
  EXPECT_TRUE(bundle->contains("creaturesdb.ASSET")) << "asset names match case-insensitively";
  EXPECT_TRUE(bundle->contains("Planet Assets Data"));
  // Letter case is ignored, but the extension is part of the name.
  EXPECT_FALSE(bundle->contains("CreaturesDB"));
  EXPECT_EQ(bundle->all_asset_names().size(), 4u);

  const auto db = bundle->load_asset<CreaturesDB>("CreaturesDB.asset");
  ASSERT_TRUE(db);
  ASSERT_EQ(db->Creatures.size(), 2u);
  EXPECT_EQ(db->Creatures[1].Name, "spark");
  // Loading an asset again hands out the same object, not a second copy.
  EXPECT_EQ(bundle->load_asset<CreaturesDB>("CreaturesDB.asset"), db);
  const auto planet = bundle->load_asset<PlanetAssetsData>("Planet Assets Data");
  ASSERT_TRUE(planet);
  EXPECT_EQ(planet->PlanetId, 3);
  const auto intro = bundle->load_asset<std::string>("intro");
  ASSERT_TRUE(intro);
  EXPECT_EQ(*intro, "Hello, merger!");
  EXPECT_TRUE(errors_.empty());

  // Absent, unreadable, or of another type: null and one error each.
  for (const char* asset : {"nope", "lost"}) {
    errors_.clear();
    EXPECT_FALSE(bundle->load_asset<CreaturesDB>(asset)) << asset;
    EXPECT_EQ(errors_.size(), 1u) << asset;
  }
  // The asset exists and loads as its own type, as shown above; asking for another type is what
  // fails.
  errors_.clear();
  EXPECT_FALSE(bundle->load_asset<PlanetAssetsData>("CreaturesDB.asset"));
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(AssetBundleTest, OpeningAnOpenBundleFailsUntilUnloaded) {
  const auto bundle = AssetBundle::load_from_folder("creatures");
  ASSERT_TRUE(bundle);
  // The second open is still refused after this, so a bundle is not recognised by the name it
  // shows.
  bundle->set_name("creatures-bugs");  // renaming keeps it the same bundle
  EXPECT_FALSE(AssetBundle::load_from_folder("creatures"));
  EXPECT_EQ(errors_.size(), 1u);
  ASSERT_EQ(AssetBundle::loaded_bundles().size(), 1u);
  EXPECT_EQ(AssetBundle::loaded_bundles()[0]->name(), "creatures-bugs");

  const auto intro = bundle->load_asset<std::string>("intro");
  // False spares the assets already handed out, and the text held here is read after the bundle
  // has closed.
  bundle->unload(false);
  EXPECT_FALSE(bundle->is_loaded());
  EXPECT_TRUE(AssetBundle::loaded_bundles().empty());
  EXPECT_EQ(*intro, "Hello, merger!") << "objects handed out stay usable";
  errors_.clear();
  EXPECT_FALSE(bundle->load_asset<std::string>("intro")) << "an unloaded bundle loads nothing";
  EXPECT_EQ(errors_.size(), 1u);

  const auto again = AssetBundle::load_from_folder("creatures");
  ASSERT_TRUE(again);
  // The old handle is still held and stays unloaded; opening again makes a new bundle.
  EXPECT_NE(again, bundle);
  EXPECT_TRUE(again->load_asset<CreaturesDB>("CreaturesDB.asset"));
}

// Missing, damaged, empty and absolute names, and paths that climb out, fail the same way: null,
// one error and nothing left open.
TEST_F(AssetBundleTest, BadBundlesDoNotOpen) {
  for (const char* name :
       {"none", "broken", "second" /* a file outside its folder */, "../bundles/creatures", "", "/tmp"}) {
    errors_.clear();
    EXPECT_FALSE(AssetBundle::load_from_folder(name)) << name;
    EXPECT_EQ(errors_.size(), 1u) << name;
  }
  EXPECT_TRUE(AssetBundle::loaded_bundles().empty());
}

// The first poll brings a good request to half and already ends the one for a missing bundle. The
// second poll opens the bundle for the first request, after which the other request for it finds
// it open and fails.
TEST_F(AssetBundleTest, AsyncOpenSpreadsOverPollsAndTheSecondOfTwoFails) {
  const auto first = AssetBundle::load_async("creatures");
  const auto second = AssetBundle::load_async("creatures");
  const auto missing = AssetBundle::load_async("none");
  EXPECT_FALSE(first->is_done());
  Resources::poll();
  EXPECT_FALSE(first->is_done());
  EXPECT_EQ(first->progress(), 0.5f);
  EXPECT_TRUE(missing->is_done());
  EXPECT_FALSE(missing->bundle());
  EXPECT_TRUE(AssetBundle::loaded_bundles().empty()) << "not open before it is done";
  Resources::poll();
  ASSERT_TRUE(first->is_done());
  ASSERT_TRUE(first->bundle());
  EXPECT_EQ(first->bundle()->name(), "creatures");
  ASSERT_TRUE(second->is_done());
  EXPECT_FALSE(second->bundle());
  EXPECT_EQ(AssetBundle::loaded_bundles().size(), 1u);
}

// Four polls would be enough to open the bundle if the old request had survived the reset. It
// would then block the fresh request, which needs just two.
TEST_F(AssetBundleTest, ARequestMadeBeforeAnEngineResetNeverOpensItsBundle) {
  const auto stale = AssetBundle::load_async("creatures");
  engine::Application::reset_engine(false);
  for (int i = 0; i < 4; ++i) Resources::poll();
  EXPECT_FALSE(stale->bundle());
  EXPECT_TRUE(AssetBundle::loaded_bundles().empty()) << "the next run finds the bundle closed";
  const auto fresh = AssetBundle::load_async("creatures");
  Resources::poll();
  Resources::poll();
  EXPECT_TRUE(fresh->bundle());
  // The dropped request ends quietly, without an error.
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

// Both ask for the same bundle, and one can have it. The low request was made first, so going by
// order alone would give the opposite result.
TEST_F(AssetBundleTest, PriorityDecidesWhichOfTwoRequestsWins) {
  const auto low = AssetBundle::load_async("plain", 0);
  const auto high = AssetBundle::load_async("plain", 5);
  Resources::poll();
  Resources::poll();
  EXPECT_TRUE(high->bundle());
  EXPECT_FALSE(low->bundle());
}

// One poll loads one asset, so three assets move the progress in thirds. The value read before the
// first poll supplies the leading 0.
TEST_F(AssetBundleTest, LoadAllAssetsReportsProgress) {
  const auto bundle = AssetBundle::load_from_folder("plain");
  ASSERT_TRUE(bundle);
  const auto request = bundle->load_all_assets_async();
  std::vector<float> progress{request->progress()};
  while (!request->is_done()) {
    Resources::poll();
    progress.push_back(request->progress());
  }
  EXPECT_EQ(progress, (std::vector<float>{0.f, 1.f / 3, 2.f / 3, 1.f}));
  EXPECT_EQ(request->asset_names(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(*bundle->load_asset<std::string>("b"), "b");
}

// A single poll loads one of the three assets. After the unload the next poll ends the request, so
// code waiting for it does not wait forever, and the one name already loaded stays listed.
TEST_F(AssetBundleTest, UnloadDuringLoadAllEndsTheRequest) {
  const auto bundle = AssetBundle::load_from_folder("plain");
  ASSERT_TRUE(bundle);
  const auto request = bundle->load_all_assets_async();
  Resources::poll();
  bundle->unload(true);
  Resources::poll();
  EXPECT_TRUE(request->is_done());
  EXPECT_EQ(request->asset_names().size(), 1u);
}

}  // namespace
