/*
 * Checks the creature database against two kinds of data: small ones built in a test and handed
 * out by a replaced source, and the shipped one read through the resources manager. The database
 * is loaded on first use and again on an announcement, and a race entry is filled only if the art
 * of its race is open at that load. Tests therefore open bundles first, fill `next`, then look
 * something up. Since the database and the bundles outlive a single test, the fixture drops both
 * at its end.
 */
#include "board/CreaturesDB.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/planets/PlanetItemWrapper.h"
#include "core/planets/PlanetsDB.h"
#include "core/resources/ResourcesManager.h"
#include "core/wrappers/PlayerPlanetsDataWrapper.h"
#include "engine/core/Event.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/Resources.h"

namespace {

using Races = std::vector<std::shared_ptr<RaceItemOfCreature>>;

// The sprite is only a file name here. The picture itself is found by the database when it loads
// the entry, from the bundle of the entry's race.
std::shared_ptr<RaceItemOfCreature> Entry(TypeRace race, std::string sprite) {
  auto entry = std::make_shared<RaceItemOfCreature>();
  entry->Race = race;
  entry->Sprite = std::move(sprite);
  entry->Meters = "1 m";
  return entry;
}

// The description key is derived from the name, so the two expected keys differ and a mix-up
// shows: "pair" gives "pair_desc".
std::shared_ptr<CreatureDBItem> Creature(std::string name, Races races) {
  auto record = std::make_shared<CreatureDBItem>();
  record->Name = name;
  record->Description = name + "_desc";
  record->Races = std::move(races);
  return record;
}

// Cuts the path down to the file name, so the tests do not depend on where the assets lie. An
// empty picture becomes "none" and can be compared in the same tables.
std::string PicturePath(const std::optional<engine::Sprite>& sprite) {
  return sprite ? std::filesystem::path(sprite->texture.path()).filename().string() : "none";
}

// The shipped race bundles, an announcement event the test raises by hand and a loader whose
// answer the test chooses.
class CreaturesDBTest : public gametest::GameTest {
 protected:
  ~CreaturesDBTest() override {
    CreaturesDB::Reset();  // its source points into this fixture
    // Bundles are shared by the whole process. One left open would give later tests art that they
    // expect to be absent.
    engine::AssetBundle::unload_all(true);
  }

  // The ASSERT ends only this helper and not the test that called it, so a test runs on after a
  // bundle failed to open, with the failure recorded.
  void Open(std::string_view bundle) { ASSERT_TRUE(engine::AssetBundle::load_from_folder(bundle)) << bundle; }

  // Loads hand the test's database out; announcements come from `announce`.
  void UseTestSource() {
    // The functions read `next` and `announce` when they are called, so a test may fill or replace
    // `next` after this, as long as it does so before the load it is meant for.
    CreaturesDB::SetSource({
        .LoadDB =
            [this](const std::string& type) {
              ++loads;
              EXPECT_EQ(type, "creatures");
              return next;
            },
        .Subscribe = [this](const void* owner,
                            std::function<void(const std::string&)> handler) { announce.add(owner, handler); },
        .Unsubscribe = [this](const void* owner) { announce.remove_all_of(owner); },
    });
  }

  // Handed out by every load until a test puts another in its place; null stands for a database
  // that cannot be found.
  std::shared_ptr<CreaturesDB> next = std::make_shared<CreaturesDB>();
  // Must outlive the subscription: Reset runs in the fixture's destructor body, before the members
  // are destroyed.
  engine::Event<const std::string&> announce;
  int loads = 0;
};

TEST_F(CreaturesDBTest, ChoosesTheExactRaceThenItsParentThenSimple) {
  Open("creatures-simple");
  Open("creatures-hybrids");
  UseTestSource();
  next->Creatures = {
      Creature("lonely", {Entry(TypeRace::Hybrids, "hybrids_03.png")}),
      Creature("pair", {Entry(TypeRace::Simple, "simple_04.png"), Entry(TypeRace::Hybrids, "hybrids_04.png")}),
      // A later match replaces an earlier one.
      Creature("twice", {Entry(TypeRace::Simple, "simple_00.png"), Entry(TypeRace::Hybrids, "hybrids_05.png"),
                         Entry(TypeRace::Simple, "simple_05.png")}),
      // The first element stands in for Simple even when it is empty.
      Creature("hollow", {nullptr, Entry(TypeRace::Hybrids, "hybrids_06.png")}),
  };
  // Creature 1 has no Chaos entry, so Chaos falls to its parent Hybrids, hybrids_04.png, and both
  // keys gain "_Hybrids". Robots finds neither and ends at Simple with plain keys. Creature 0 has
  // only a Hybrids entry, but as the first element it counts as Simple, so its keys stay plain
  // even when Hybrids is asked for.
  struct Case {
    int id;
    TypeRace race;
    const char* sprite;
    const char* name;
    const char* description;
  } cases[] = {
      {0, TypeRace::Robots, "hybrids_03.png", "lonely", "lonely_desc"},
      {0, TypeRace::Hybrids, "hybrids_03.png", "lonely", "lonely_desc"},
      {1, TypeRace::Chaos, "hybrids_04.png", "pair_Hybrids", "pair_desc_Hybrids"},
      {1, TypeRace::Templars, "hybrids_04.png", "pair_Hybrids", "pair_desc_Hybrids"},
      {1, TypeRace::Hybrids, "hybrids_04.png", "pair_Hybrids", "pair_desc_Hybrids"},
      {1, TypeRace::Biomass, "simple_04.png", "pair", "pair_desc"},
      {1, TypeRace::Robots, "simple_04.png", "pair", "pair_desc"},
      {1, TypeRace::Bugs, "simple_04.png", "pair", "pair_desc"},
      {2, TypeRace::Biomass, "simple_05.png", "twice", "twice_desc"},
      {2, TypeRace::Chaos, "hybrids_05.png", "twice_Hybrids", "twice_desc_Hybrids"},
      {3, TypeRace::Robots, "none", "hollow", "hollow_desc"},
      {3, TypeRace::Chaos, "hybrids_06.png", "hollow_Hybrids", "hollow_desc_Hybrids"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "creature " << c.id << ", race " << CreaturesDB::RaceName(c.race));
    const auto record = CreaturesDB::GetCreatureInfo(c.id);
    EXPECT_EQ(PicturePath(CreaturesDB::GetSpriteOfCreature(c.id, c.race)), c.sprite);
    const auto chosen = CreaturesDB::GetRaceInfoOfCreature(*record, c.race);
    // For creature 3 the chosen entry can itself be empty, so it is tested before its picture is
    // read.
    EXPECT_EQ(chosen ? PicturePath(chosen->Picture) : "none", c.sprite);
    EXPECT_EQ(CreaturesDB::GetTranslationKeyOfNameCreature(*record, c.race), c.name);
    EXPECT_EQ(CreaturesDB::GetTranslationKeyOfDescruptionCreature(*record, c.race), c.description);
  }
  // The race sprite takes only the exact race.
  EXPECT_EQ(PicturePath(CreaturesDB::GetRaceSpriteOfCreature(0, TypeRace::Hybrids)), "hybrids_03.png");
  // No fallback here: creature 0 shows its Hybrids picture to every race in the table above, yet
  // it has none for Simple.
  EXPECT_EQ(PicturePath(CreaturesDB::GetRaceSpriteOfCreature(0, TypeRace::Simple)), "none");
  EXPECT_EQ(PicturePath(CreaturesDB::GetRaceSpriteOfCreature(1, TypeRace::Chaos)), "none");
  // With two Simple entries this lookup takes the first, simple_00.png, while the choice by race
  // above takes the last, simple_05.png.
  EXPECT_EQ(PicturePath(CreaturesDB::GetRaceSpriteOfCreature(2, TypeRace::Simple)), "simple_00.png")
      << "the first of several";
}

TEST_F(CreaturesDBTest, AnEntryStaysEmptyUntilItsRaceArtIsOpenAndAnnounced) {
  Open("creatures-simple");
  UseTestSource();
  // Of the three Robots entries one can be filled later, one names a file that does not exist, and
  // one names a real file by a path leading out of the bundle. The last two must stay empty
  // whatever is open.
  next->Creatures = {Creature("c", {Entry(TypeRace::Simple, "simple_07.png"), Entry(TypeRace::Robots, "robots_07.png"),
                                    Entry(TypeRace::Robots, "no_such_picture.png"),
                                    Entry(TypeRace::Robots, "../creatures-simple/simple_07.png")})};
  // With no robots art open the entry is empty, so the choice falls back to the first element and
  // the name key keeps no suffix.
  EXPECT_EQ(PicturePath(CreaturesDB::GetSpriteOfCreature(0, TypeRace::Robots)), "simple_07.png");
  EXPECT_EQ(CreaturesDB::GetTranslationKeyOfNameCreature(*CreaturesDB::GetCreatureInfo(0), TypeRace::Robots), "c");

  Open("creatures-robots");
  EXPECT_EQ(PicturePath(CreaturesDB::GetSpriteOfCreature(0, TypeRace::Robots)), "simple_07.png")
      << "opening a bundle alone changes nothing";
  // The reload is handed the same `next` as before and fills the Robots entry this time, so
  // leaving an entry empty at one load must not lose its data for the next.
  announce("creatures");
  const auto record = CreaturesDB::GetCreatureInfo(0);
  EXPECT_EQ(PicturePath(CreaturesDB::GetSpriteOfCreature(0, TypeRace::Robots)), "robots_07.png");
  EXPECT_EQ(CreaturesDB::GetTranslationKeyOfNameCreature(*record, TypeRace::Robots), "c_Robots");
  ASSERT_EQ(record->Races.size(), 4u) << "entries keep their places";
  EXPECT_FALSE(record->Races[2]) << "a picture the bundle lacks";
  EXPECT_FALSE(record->Races[3]) << "a picture outside its own bundle";
  EXPECT_EQ(record->Races[1]->Meters, "1 m");
  // This count was taken at the first load, when three of the four entries were still empty.
  EXPECT_EQ(CreaturesDB::GetNumberOfDifferentCreatures(), 4) << "empty entries count too";
}

TEST_F(CreaturesDBTest, TheLastAndHighestCreatureDependOnTheRace) {
  // The rule is "at or past the race's highest id" and not an exact match: 13 counts as last for
  // Dragons, whose highest is 12.
  struct Case {
    int id;
    TypeRace race;
    bool last;
  } cases[] = {{12, TypeRace::Bugs, true},      {11, TypeRace::Bugs, false},   {12, TypeRace::Avians, true},
               {12, TypeRace::Merfolk, true},   {13, TypeRace::Dragons, true}, {12, TypeRace::Simple, false},
               {23, TypeRace::Simple, false},   {24, TypeRace::Simple, true},  {24, TypeRace::Templars, true},
               {12, TypeRace::Templars, false}, {23, TypeRace::Hybrids, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(CreaturesDB::IsLastCreature(c.id, c.race), c.last) << c.id << " " << CreaturesDB::RaceName(c.race);
  }
  for (TypeRace race : {TypeRace::Bugs, TypeRace::Merfolk, TypeRace::Dragons, TypeRace::Avians})
    EXPECT_EQ(CreaturesDB::GetMaxCreature(race), 12) << CreaturesDB::RaceName(race);
  for (TypeRace race :
       {TypeRace::Simple, TypeRace::Hybrids, TypeRace::Robots, TypeRace::Chaos, TypeRace::Biomass, TypeRace::Templars})
    EXPECT_EQ(CreaturesDB::GetMaxCreature(race), 24) << CreaturesDB::RaceName(race);

  // Without a race, the current planet's.
  EXPECT_FALSE(CreaturesDB::IsLastCreature(12)) << "no planet reads as Simple";
  PlayerPlanetsData planets;
  PlayerProgressData progress;
  PlayerData::DataProgress = std::make_unique<PlayerProgressDataWrapper>(progress);
  PlayerData::DataPlanets = std::make_unique<PlayerPlanetsDataWrapper>(planets);
  // The planet has to exist before it can be made current, and only then is there a race to set on
  // it.
  PlayerData::DataPlanets->CreatePlanet(0);
  PlayerData::DataPlanets->SetCurrentPlanet(0);
  // 12 is the last creature for Dragons and halfway for Chaos, so the same id answers differently
  // once the planet's race changes.
  PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData->SetActualRace(TypeRace::Dragons);
  EXPECT_TRUE(CreaturesDB::IsLastCreature(12));
  PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData->SetActualRace(TypeRace::Chaos);
  EXPECT_FALSE(CreaturesDB::IsLastCreature(12));
  // These wrappers are global. Left in place, they would give later tests a current planet, where
  // the check above expects none and therefore Simple.
  PlayerData::DataPlanets.reset();
  PlayerData::DataProgress.reset();
}

TEST_F(CreaturesDBTest, LookupsByIdWriteTheIdAndRefuseWhatIsNotThere) {
  UseTestSource();
  for (int i = 0; i < 6; ++i) next->Creatures.push_back(Creature("c" + std::to_string(i), {nullptr}));
  // A wrong ID in the data must not survive: looking the record up writes its position in the
  // list, 5, over the 99.
  next->Creatures[5]->ID = 99;
  const auto record = CreaturesDB::GetCreatureInfo(5);
  EXPECT_EQ(record->ID, 5);
  EXPECT_EQ(record->Name, "c5");
  EXPECT_EQ(CreaturesDB::GetCountCreaturesInUniverse(), 6);
  const auto all = CreaturesDB::GetAllCreatureInfos();
  ASSERT_EQ(all.size(), 6u);
  // Compares the pointers, so a copy with equal contents would not pass.
  EXPECT_EQ(all[5], record) << "the records themselves, in id order";
  EXPECT_EQ(loads, 1) << "loaded once, on first use";

  // One below the first id, the first past the end, and one far beyond.
  for (int id : {-1, 6, 1000}) EXPECT_THROW(CreaturesDB::GetCreatureInfo(id), std::logic_error) << id;
  // Records are recognised by identity and not by content, so a caller must pass on the record it
  // was given and never a copy of it.
  const CreatureDBItem stranger = *record;  // equal, but not the database's own
  EXPECT_THROW(CreaturesDB::GetRaceInfoOfCreature(stranger, TypeRace::Simple), std::logic_error);
  EXPECT_THROW(CreaturesDB::GetTranslationKeyOfNameCreature(stranger, TypeRace::Simple), std::logic_error);
  EXPECT_THROW(CreaturesDB::GetRaceItemOfCreature({}, TypeRace::Simple), std::logic_error);
}

TEST_F(CreaturesDBTest, AnAnnouncementReloadsButKeepsTheFirstCount) {
  UseTestSource();
  next->Creatures = {Creature("a", {nullptr, nullptr}), Creature("b", {nullptr})};
  EXPECT_EQ(CreaturesDB::GetNumberOfDifferentCreatures(), 3);
  // Kept across the reload to see what becomes of a record that a caller still holds.
  const auto before = CreaturesDB::GetCreatureInfo(0);

  next = std::make_shared<CreaturesDB>();
  next->Creatures = {Creature("A", {nullptr}), Creature("B", {nullptr}), Creature("C", {nullptr})};
  announce("regions");
  EXPECT_EQ(loads, 1) << "other bundle types are not ours";
  announce("creatures");
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(CreaturesDB::GetCountCreaturesInUniverse(), 3);
  EXPECT_EQ(CreaturesDB::GetCreatureInfo(0)->Name, "A");
  // 2 + 1 entries were counted at first. Adding up at every load would make 6 here, with the three
  // new entries.
  EXPECT_EQ(CreaturesDB::GetNumberOfDifferentCreatures(), 3) << "counted at the first load only";
  // The holder still has a valid object, but the database no longer knows it, so callers must look
  // records up again after an announcement.
  EXPECT_TRUE(before->Races.empty()) << "records handed out before a reload are emptied";
  EXPECT_THROW(CreaturesDB::GetRaceInfoOfCreature(*before, TypeRace::Simple), std::logic_error);

  announce("creatures");
  EXPECT_EQ(loads, 3);
  EXPECT_EQ(announce.count(), 1u) << "the handler is subscribed once however often it ran";

  // Dropping the database and reading it again must not count its entries a second time.
  CreaturesDB::Unload();
  CreaturesDB::Unload();  // no effect when none is loaded
  // This lookup is itself the fourth load, as Unload only drops the database and the next use
  // reads it again.
  EXPECT_EQ(CreaturesDB::GetNumberOfDifferentCreatures(), 3);
  EXPECT_EQ(loads, 4);
}

TEST_F(CreaturesDBTest, AMissingDatabaseIsLoggedAndFailsLookupsUntilAReloadFindsIt) {
  UseTestSource();
  next = nullptr;
  EXPECT_EQ(CreaturesDB::Current(), nullptr);
  // One lookup, one line in the log. The calls after it show how the absence reaches callers: a
  // record lookup throws, while the count simply gives 0.
  EXPECT_EQ(log.with("CreaturesDB isn't founded!").size(), 1u);
  EXPECT_THROW(CreaturesDB::GetCreatureInfo(0), std::logic_error);
  EXPECT_EQ(CreaturesDB::GetNumberOfDifferentCreatures(), 0);

  next = std::make_shared<CreaturesDB>();
  next->Creatures = {Creature("found", {nullptr, nullptr})};
  // Works only because the subscription is made even when the first load finds nothing.
  announce("creatures");
  EXPECT_EQ(CreaturesDB::GetCreatureInfo(0)->Name, "found");
}

TEST_F(CreaturesDBTest, TheResourcesManagerSuppliesTheDatabaseAndAnnouncesNewArt) {
  // No test source is set here, so this first use goes through the resources manager to the
  // shipped data.
  ASSERT_NE(CreaturesDB::Current(), nullptr);
  EXPECT_EQ(CreaturesDB::GetCountCreaturesInUniverse(), 25);
  EXPECT_FALSE(ResourcesManager::GetLoadedBundle("creatures")) << "the shared bundle is closed again";
  const int count = CreaturesDB::GetNumberOfDifferentCreatures();
  EXPECT_FALSE(CreaturesDB::GetRaceSpriteOfCreature(3, TypeRace::Robots)) << "no robot art open yet";

  ResourcesManager::LoadCreatures(TypeRace::Robots);
  // Loading is spread over frames. The limit of 100 steps of 0.02 s, 2 s in all, turns a load that
  // never ends into a failed assertion below instead of a hang.
  for (int frame = 0; frame < 100 && ResourcesManager::IsSomethingLoading(); ++frame) app.step(0.02f);
  ASSERT_TRUE(ResourcesManager::GetLoadedBundle("creatures-robots"));
  EXPECT_EQ(PicturePath(CreaturesDB::GetRaceSpriteOfCreature(3, TypeRace::Robots)), "robots_03.png");
  EXPECT_EQ(CreaturesDB::GetNumberOfDifferentCreatures(), count);
  // A single subscription, although the database has been loaded twice by now.
  EXPECT_EQ(ResourcesManager::NewCreaturesLoadedEvent.count(), 1u);
  // The whole log is searched, so an error raised during either load fails the test even if the
  // lookups came out right.
  for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The shipped data: ids, regions, a steep income and every key and picture present.
TEST_F(CreaturesDBTest, TheShippedDatabaseFollowsTheGamesConventions) {
  const char* races[] = {"simple",   "hybrids", "robots",  "chaos",   "biomass",
                         "templars", "bugs",    "merfolk", "dragons", "avians"};
  // All race bundles must be open before the count below loads the database, or their entries
  // would stay empty and the checks on pictures would fail.
  for (const char* race : races) Open(std::string("creatures-") + race);
  ASSERT_EQ(CreaturesDB::GetCountCreaturesInUniverse(), 25);

  std::set<std::string> keys;
  {
    const auto table = engine::Resources::load_text("translations");
    ASSERT_TRUE(table);
    std::istringstream lines(*table);
    for (std::string line; std::getline(lines, line);) {
      // A key counts only if two more columns follow it: "name", tab, "a", tab, "b" yields "name",
      // while a line with a single tab is passed over.
      const auto tabs = std::count(line.begin(), line.end(), '\t');
      if (tabs >= 2) keys.insert(line.substr(0, line.find('\t')));
    }
  }

  int entries = 0;
  for (int id = 0; id < 25; ++id) {
    SCOPED_TRACE(testing::Message() << "creature " << id);
    const auto record = CreaturesDB::GetCreatureInfo(id);
    // Six creatures to a region: 0 to 5 in region 0 and so on up to 18 to 23 in region 3, with the
    // last creature alone in region 4.
    EXPECT_EQ(record->IdRegion, id == 24 ? 4 : id / 6);
    EXPECT_GT(record->PriceDiamond, 0);
    EXPECT_GT(record->ScaleFactor, 0.2f);
    ASSERT_FALSE(record->Races.empty());
    // The first element stands in for every race without art of its own, so it must be filled and
    // be the Simple one.
    ASSERT_TRUE(record->Races.front());
    EXPECT_EQ(record->Races.front()->Race, TypeRace::Simple);
    if (id > 0) {
      const auto below = CreaturesDB::GetCreatureInfo(id - 1);
      // A merge of two must pay clearly more than the two it took.
      EXPECT_GT(record->CoinPerSecond, 2.4f * below->CoinPerSecond);
      EXPECT_GE(record->PriceDiamond, below->PriceDiamond);
      EXPECT_GT(record->ScaleFactor, below->ScaleFactor);
    }
    // Summed over all creatures, to be compared at the end with the database's own count.
    entries += static_cast<int>(record->Races.size());
    for (int r = 0; r < 10; ++r) {
      const auto race = static_cast<TypeRace>(r);
      // Every race plays every creature it can reach, with a picture and both texts.
      if (id > CreaturesDB::GetMaxCreature(race)) continue;
      SCOPED_TRACE(CreaturesDB::RaceName(race));
      const auto sprite = CreaturesDB::GetSpriteOfCreature(id, race);
      ASSERT_TRUE(sprite);
      EXPECT_TRUE(std::filesystem::is_regular_file(sprite->texture.path())) << sprite->texture.path();
      // Checks the key for the art actually chosen: with a suffix where the race or its parent has
      // an entry, and the plain one where it falls back to Simple.
      EXPECT_TRUE(keys.count(CreaturesDB::GetTranslationKeyOfNameCreature(*record, race)));
      EXPECT_TRUE(keys.count(CreaturesDB::GetTranslationKeyOfDescruptionCreature(*record, race)));
      EXPECT_FALSE(CreaturesDB::GetRaceInfoOfCreature(*record, race)->Meters.empty());
    }
    for (const auto& entry : record->Races) {
      // Asserted because the line below reads the entry, and an unfilled one is null.
      ASSERT_TRUE(entry) << "every shipped entry finds its picture";
      EXPECT_LE(id, CreaturesDB::GetMaxCreature(entry->Race)) << "no art past a race's last creature";
    }
  }
  // The event races have their own art for every creature they use.
  for (TypeRace race : {TypeRace::Bugs, TypeRace::Merfolk, TypeRace::Dragons, TypeRace::Avians})
    for (int id = 0; id <= 12; ++id)
      EXPECT_TRUE(CreaturesDB::GetRaceSpriteOfCreature(id, race)) << CreaturesDB::RaceName(race) << " " << id;
  // Matches only because the count was taken at the first load with every race's art open, and
  // because empty entries are counted like filled ones.
  EXPECT_EQ(CreaturesDB::GetNumberOfDifferentCreatures(), entries);
}

// A remote planet's download stands in for its race's creature bundle, so it must carry that race's
// art: without it every creature of the planet falls back to the Simple picture.
TEST_F(CreaturesDBTest, EachRemotePlanetBundleCarriesItsRacesArt) {
  // Only the Simple art is open besides the planet's own bundle, so a race's picture found below
  // can have come from nowhere else.
  Open("creatures-simple");
  // Counted so that the test cannot pass by skipping every planet.
  int remotePlanets = 0;
  for (const PlanetData& planet : PlanetsDB::Current().Planets) {
    if (!planet.UseRemoteAssets) continue;
    ++remotePlanets;
    const TypeRace race = planet.Race;
    SCOPED_TRACE(planet.PlanetAssetsLink);
    std::string name = "creatures-";
    // Builds the name from the race in lower case, so Robots gives "creatures-robots". The cast to
    // unsigned char is needed because tolower is undefined for negative values.
    for (char c : CreaturesDB::RaceName(race)) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Opened as the resources manager registers it after the download.
    auto bundle =
        engine::AssetBundle::load_from_path(engine::Resources::root() / "remote" / planet.PlanetAssetsLink, name);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(ResourcesManager::CheckRemoteBundle(bundle));
    // Entries are filled only while loading, so the database is dropped to make the next use read
    // it again with this bundle open.
    CreaturesDB::Unload();
    ASSERT_TRUE(CreaturesDB::Current());
    for (int id = 0; id <= CreaturesDB::GetMaxCreature(race); ++id) {
      // The exact lookup, because the one with fallbacks would return the Simple picture and hide
      // the gap.
      const auto sprite = CreaturesDB::GetRaceSpriteOfCreature(id, race);
      ASSERT_TRUE(sprite) << "creature " << id;
      EXPECT_TRUE(std::filesystem::is_regular_file(sprite->texture.path())) << sprite->texture.path();
    }
    // Closed before the next planet, so that one planet's art cannot stand in for what another's
    // download lacks.
    bundle->unload(true);
  }
  EXPECT_GT(remotePlanets, 0);
}

}  // namespace
