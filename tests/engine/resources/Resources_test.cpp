/*
 * Checks loading of JSON and text resources through the static Resources interface, against files
 * in a fixture folder. The records declared here give the shapes that JSON is read into, and
 * asset_type is the name matched when assets are checked or searched by type. Root, log listeners
 * and cache are shared by the whole process, so the test fixture sets them up before each test and
 * undoes the listener and the cache after it. A failed load shows as a null result together with
 * one logged error.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include "engine/resources/AssetBundle.h"

namespace restest {

struct PlanetRow {
  std::int32_t Id = -1;
  double Price = 10;
};
ENGINE_RECORD(PlanetRow, Id, Price)

struct PlanetsDB {
  static constexpr std::string_view asset_type = "PlanetsDB";
  std::string Name;
  std::vector<PlanetRow> Planets;
};
ENGINE_RECORD(PlanetsDB, Name, Planets)

struct SoundSettings {
  static constexpr std::string_view asset_type = "SoundSettings";
  float Volume = 1;
  std::vector<std::string> Clips;
};
ENGINE_RECORD(SoundSettings, Volume, Clips)

struct Config {  // no asset type: any JSON object of the right shape
  float Volume = 1;
};
ENGINE_RECORD(Config, Volume)

struct Missing {
  // No fixture file carries this type, so a search for it has to come back null.
  static constexpr std::string_view asset_type = "NothingOfThisType";
  int Value = 0;
};
ENGINE_RECORD(Missing, Value)

}  // namespace restest

namespace {

using namespace restest;
using engine::Log;
using engine::LogLevel;
using engine::Resources;

// Counts the errors logged during a test; the fixture folder is the root.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::set_root(GLIMMORA_SOURCE_DIR "/tests/engine/resources/fixtures");
    Log::set_echo(false);
    // The lambda captures this, so TearDown must remove it before the test object dies. Only the
    // Error level is kept, so warnings do not disturb the counts.
    token_ = Log::add_listener([this](LogLevel level, const std::string& message, const std::string&) {
      if (level == LogLevel::Error) errors_.push_back(message);
    });
  }
  void TearDown() override {
    Log::remove_listener(token_);
    Log::set_echo(true);
    // Without this, an object loaded by one test would still be in the cache for the next one.
    Resources::clear_cache();
  }
  Log::ListenerToken token_{};
  std::vector<std::string> errors_;
};

TEST_F(ResourcesTest, DefaultRootIsTheSourceAssetsFolder) {
  // Tests are built in the source tree; nothing sets GLIMMORA_ASSETS for them.
  if (std::getenv("GLIMMORA_ASSETS")) GTEST_SKIP();
  // Only the last path component is compared, so the result does not depend on where the source
  // tree lies.
  EXPECT_EQ(Resources::default_root().filename(), "assets");
}

TEST_F(ResourcesTest, LoadsDataAssetsByPathAndCachesThem) {
  const auto db = Resources::load<PlanetsDB>("db/planets");
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Name, "main");
  ASSERT_EQ(db->Planets.size(), 2u);
  EXPECT_EQ(db->Planets[1].Price, 1500.5);
  // This compares pointers, not contents: the second load must hand out the very same object, not
  // an equal copy.
  EXPECT_EQ(Resources::load<PlanetsDB>("db/planets"), db) << "one object per path";
  EXPECT_EQ(Resources::load<PlanetsDB>("db/planets.json"), Resources::load<PlanetsDB>("db/planets.json"));

  const auto sound = Resources::load<SoundSettings>("sound");  // fields beside "$type"
  ASSERT_TRUE(sound);
  // 0.25 and 0.75 are exact in binary, so plain equality is enough for these floats.
  EXPECT_EQ(sound->Volume, 0.25f);
  EXPECT_EQ(sound->Clips, (std::vector<std::string>{"tap", "merge"}));
  const auto config = Resources::load<Config>("config");  // no "$type" at all
  ASSERT_TRUE(config);
  EXPECT_EQ(config->Volume, 0.75f);
  // The path is already cached as a PlanetsDB, yet asking for raw JSON must give the document, not
  // the cached record.
  const auto dom = Resources::load<nlohmann::json>("db/planets");
  ASSERT_TRUE(dom);
  EXPECT_EQ((*dom)["Name"], "main");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(ResourcesTest, MissingOrBadAssetsAnswerNullAndLogAnError) {
  // Besides absent and malformed files, the list holds paths refused for their form.
  // "../fixtures/db/planets" leads back to a file that exists, so it fails because it climbs out
  // of the root, not because nothing is there.
  const char* bad[] = {
      "db/nothing",  "db/broken", "db/wrong_kind", "sound" /* a SoundSettings */, "../fixtures/db/planets",
      "/etc/passwd", "",          "db\\planets"};
  for (const char* path : bad) {
    // Emptied for each path, so a size of 1 means this path logged exactly once, neither silently
    // failing nor reporting twice.
    errors_.clear();
    EXPECT_FALSE(Resources::load<PlanetsDB>(path)) << path;
    EXPECT_EQ(errors_.size(), 1u) << path;
  }
}

TEST_F(ResourcesTest, FirstOfATypeAndLoadAll) {
  const auto first = Resources::first<PlanetsDB>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name, "main") << "path order: db/ before extra/";
  EXPECT_EQ(Resources::first<PlanetsDB>(), first);
  EXPECT_FALSE(Resources::first<Missing>());

  std::vector<std::string> names;
  for (const auto& db : Resources::load_all<PlanetsDB>()) names.push_back(db->Name);
  EXPECT_EQ(names, (std::vector<std::string>{"main", "extra"})) << "the bad one is skipped";
  // The folder may be given with or without the trailing slash. The size is asserted first because
  // the next line indexes element 0.
  ASSERT_EQ(Resources::load_all<PlanetsDB>("extra/").size(), 1u);
  EXPECT_EQ(Resources::load_all<PlanetsDB>("extra")[0]->Name, "extra");
  EXPECT_TRUE(Resources::load_all<PlanetsDB>("ext").empty()) << "a folder, not a name prefix";
  EXPECT_EQ(Resources::load_all<SoundSettings>().size(), 1u);
  EXPECT_TRUE(Resources::paths_of_type("CreaturesDB", "").empty()) << "bundles are not searched";
}

TEST_F(ResourcesTest, TextResources) {
  // The extension may be left out or written in full. The config case shows that a JSON file can
  // also be read as raw, unparsed text.
  const struct {
    const char* path;
    const char* starts;
  } cases[] = {{"translations", "key\tEnglish"},
               {"text/achiev", "id\tcount"},
               {"text/achiev.tsv", "id\tcount"},
               {"text/notes", "plain notes"},
               {"config", "{\"Volume\""}};
  for (const auto& c : cases) {
    const auto text = Resources::load_text(c.path);
    ASSERT_TRUE(text) << c.path;
    EXPECT_TRUE(text->starts_with(c.starts)) << c.path << ": " << *text;
  }
  // A Cyrillic word is searched for byte by byte, so the text must come through in the encoding of
  // this source file.
  EXPECT_NE(Resources::load_text("translations")->find("Играть"), std::string::npos);
  EXPECT_FALSE(Resources::load_text("text/none"));
  EXPECT_FALSE(Resources::load_text("text")) << "a folder is not a text";
}

TEST_F(ResourcesTest, AsyncLoadIsDoneAtTheNextPoll) {
  const auto request = Resources::load_async<PlanetsDB>("db/planets");
  const auto missing = Resources::load_async<PlanetsDB>("db/none");
  // Even the request for an absent file stays pending until poll() runs; nothing is reported at
  // the call.
  EXPECT_FALSE(request->is_done());
  EXPECT_EQ(request->progress(), 0.f);
  Resources::poll();
  ASSERT_TRUE(request->is_done());
  EXPECT_EQ(request->progress(), 1.f);
  ASSERT_TRUE(request->asset());
  EXPECT_EQ(request->asset(), Resources::load<PlanetsDB>("db/planets"));
  // A failed request also counts as done. Callers therefore have to test asset() as well as
  // is_done().
  EXPECT_TRUE(missing->is_done());
  EXPECT_FALSE(missing->asset());
}

TEST_F(ResourcesTest, UnloadUnusedKeepsWhatIsHeld) {
  auto held = Resources::load<PlanetsDB>("db/planets");
  const PlanetsDB* held_address = held.get();
  {
    // After this scope nobody but the cache refers to the sound settings, which makes them the one
    // object that unload_unused() may drop.
    auto dropped = Resources::load<SoundSettings>("sound");
    (void)dropped;
  }
  EXPECT_EQ(Resources::unload_unused(), 1u);
  EXPECT_EQ(Resources::load<PlanetsDB>("db/planets").get(), held_address);
  held.reset();
  Resources::clear_cache();
  // Only the content is checked here. Comparing with held_address would prove nothing, since a new
  // object may land at a freed address.
  auto fresh = Resources::load<PlanetsDB>("db/planets");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->Name, "main");
}

}  // namespace
