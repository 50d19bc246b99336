/*
 * Checks the planet table, the race tree and the picture lookups built on both. The plain tests
 * read the table as it is, while the fallback fixture swaps in art of its own and puts the table
 * back afterwards. A picture lookup first tries the art registered for the asked planet and then
 * the default set, and inside a set it climbs from a race to its ancestors. The race is that of
 * the planet the player is on, not of the planet asked about, so the fixture needs loaded and
 * initialised player data.
 */
#include "core/planets/PlanetsDB.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/planets/RaceTree.h"
#include "core/resources/PlanetAssetsData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/resources/Resources.h"
#include "planets/PlanetsController.h"
#include "planets/SpaceMap.h"
#include "planets/SpaceMapLayout.h"

namespace {

TEST(PlanetsDBTest, TheShippedTableKeepsTheGamesFixedPlanets) {
  const PlanetsDB& db = PlanetsDB::Current();
  // Fatal on purpose: ids up to 8 are read below, and GetPlanetByID throws for an id the table
  // lacks.
  ASSERT_GE(db.GetNumberOfPlanets(), 9);
  for (int32_t id = 0; id < db.GetNumberOfPlanets(); ++id) {
    const PlanetData& planet = db.GetPlanetByID(id);
    EXPECT_EQ(planet.Id, id) << "a planet's id is its row";
    EXPECT_GT(planet.BubbleRechargeDuration, 0) << id;
    EXPECT_FALSE(planet.AllowedUpgrades.empty()) << id;
    EXPECT_FALSE(planet.PlanetAssetsLink.empty()) << id;
    const bool eventReward = id >= 5 && id <= 8;
    // Checked both ways, so a planet added after id 8 must be a main planet for this to hold.
    EXPECT_EQ(planet.IsEventRewardPlanet, eventReward) << id;
    if (!eventReward) {
      EXPECT_EQ(planet.PlanetCurrency, TypeCoins::Default) << id;
    }
  }
  const PlanetData& first = db.GetPlanetByID(0);
  EXPECT_EQ(first.Race, TypeRace::Simple);

  struct Reward {
    int32_t id;
    TypeRace race;
    TypeCoins currency;
  } rewards[] = {{5, TypeRace::Bugs, TypeCoins::Bug},
                 {6, TypeRace::Merfolk, TypeCoins::Ocean},
                 {7, TypeRace::Dragons, TypeCoins::Dragons},
                 {8, TypeRace::Avians, TypeCoins::Avian}};
  for (const auto& r : rewards) {
    EXPECT_EQ(db.GetPlanetByID(r.id).Race, r.race) << r.id;
    EXPECT_EQ(db.GetPlanetByID(r.id).PlanetCurrency, r.currency) << r.id;
  }
}

TEST(PlanetsDBTest, UnknownIdsAreNullForSavesAndAFaultForCallers) {
  const PlanetsDB& db = PlanetsDB::Current();
  // The nearest ids outside the table on both sides; with nine planets these are -1 and 9.
  for (int32_t id : {-1, db.GetNumberOfPlanets()}) {
    EXPECT_EQ(db.GetPlanet(id), nullptr) << id;
    EXPECT_FALSE(db.IsEventRewardPlanet(id)) << id;
    // GetPlanet suits an id read from a save, which may be unknown, as the caller can test for
    // null. GetPlanetByID is for ids that must exist.
    EXPECT_THROW(db.GetPlanetByID(id), std::logic_error) << id;
  }
}

// A main planet waits for its own bundles without listening for a failure: only the reward planets may be
// downloaded. And the space map has a place for every planet.
TEST(PlanetsDBTest, OnlyRewardPlanetsComeFromTheContentHostAndTheMapHasAnAnchorPerPlanet) {
  const PlanetsDB& db = PlanetsDB::Current();
  for (int32_t id = 0; id < db.GetNumberOfPlanets(); ++id) {
    const PlanetData& planet = db.GetPlanetByID(id);
    if (!planet.IsEventRewardPlanet) {
      EXPECT_FALSE(planet.UseRemoteAssets) << "main planet " << id;
    }
  }
  // Adding a planet to the table needs a new anchor both in the layout and, as checked below, in
  // the map built from the template.
  EXPECT_EQ(SpaceMapLayout::Current().Anchors.size(), static_cast<std::size_t>(db.GetNumberOfPlanets()));

  // The template has to be registered before it can be instantiated by its path.
  SpaceMap::RegisterTemplate();
  engine::GameObject* map = engine::Templates::instantiate(SpaceMap::TemplatePath);
  ASSERT_NE(map, nullptr);
  const PlanetsController* planets = map->get_component<SpaceMap>()->planetsController.get();
  ASSERT_NE(planets, nullptr);
  ASSERT_TRUE(planets->anchorList);
  EXPECT_EQ(planets->anchorList->transform()->child_count(), static_cast<std::size_t>(db.GetNumberOfPlanets()));
  engine::Object::destroy_immediate(map);
}

TEST(RaceTreeTest, ParentsAndActiveRacesFollowTheEvolutionTree) {
  // A number cast to the enum stands for a race the tree has no entry for. It gets Simple as its
  // parent.
  const auto unknown = static_cast<TypeRace>(12);
  // A root race is its own parent, and its active list holds it once. Other lists run from the
  // race up to its root: Chaos gives Chaos, Hybrids, Simple.
  struct Case {
    TypeRace race;
    TypeRace parent;
    std::vector<TypeRace> active;
  } cases[] = {
      {TypeRace::Simple, TypeRace::Simple, {TypeRace::Simple}},
      {TypeRace::Hybrids, TypeRace::Simple, {TypeRace::Hybrids, TypeRace::Simple}},
      {TypeRace::Robots, TypeRace::Simple, {TypeRace::Robots, TypeRace::Simple}},
      {TypeRace::Biomass, TypeRace::Simple, {TypeRace::Biomass, TypeRace::Simple}},
      {TypeRace::Chaos, TypeRace::Hybrids, {TypeRace::Chaos, TypeRace::Hybrids, TypeRace::Simple}},
      {TypeRace::Templars, TypeRace::Hybrids, {TypeRace::Templars, TypeRace::Hybrids, TypeRace::Simple}},
      {TypeRace::Bugs, TypeRace::Bugs, {TypeRace::Bugs}},
      {TypeRace::Merfolk, TypeRace::Merfolk, {TypeRace::Merfolk}},
      {TypeRace::Dragons, TypeRace::Dragons, {TypeRace::Dragons}},
      {TypeRace::Avians, TypeRace::Avians, {TypeRace::Avians}},
      {unknown, TypeRace::Simple, {unknown, TypeRace::Simple}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaceTree::GetParentRace(c.race), c.parent) << static_cast<int>(c.race);
    std::vector<TypeRace> races{TypeRace::Robots};  // appends, keeps what was there
    RaceTree::SetAllActiveRacesOnPlanet(c.race, races);
    // Existing entries are not compared with the new ones: for Robots the result is Robots,
    // Robots, Simple.
    std::vector<TypeRace> expected{TypeRace::Robots};
    expected.insert(expected.end(), c.active.begin(), c.active.end());
    EXPECT_EQ(races, expected) << static_cast<int>(c.race);
  }
}

// Each sprite is named after its race, so the name a lookup returns tells which entry it chose.
PlanetSprites RaceItems(std::initializer_list<TypeRace> races) {
  PlanetSprites sprites;
  for (TypeRace race : races) sprites.RaceItems.push_back({race, std::string(RaceTree::RaceName(race))});
  return sprites;
}

TEST(PlanetArtLookupsTest, ARacesPictureIsItsOwnThenItsParentsThenItsGrandparentsWhateverTheListOrder) {
  using R = TypeRace;
  // The nearest ancestor wins over the list order: Chaos finds Hybrids although Simple stands
  // first. Robots with just a Hybrids picture finds nothing, because its parent is Simple and
  // Hybrids is on another branch.
  struct Case {
    TypeRace race;
    std::initializer_list<TypeRace> items;
    std::string expected;
  } cases[] = {
      {R::Chaos, {R::Simple, R::Hybrids}, "Hybrids"},
      {R::Chaos, {R::Simple}, "Simple"},
      {R::Chaos, {R::Simple, R::Hybrids, R::Chaos}, "Chaos"},
      {R::Biomass, {R::Simple, R::Hybrids}, "Simple"},
      {R::Templars, {R::Simple, R::Hybrids}, "Hybrids"},
      {R::Bugs, {R::Simple}, ""},  // an event race is a root
      {R::Robots, {R::Hybrids}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RaceItems(c.items).GetSprite(c.race), c.expected) << static_cast<int>(c.race);
}

TEST(PlanetArtLookupsTest, CoinNamesMatchInAnyCaseAndAnUnknownNameHasNoPicture) {
  PlanetCoinSprites coins;
  coins.Coin = "coin.png";
  coins.CoinsUpgradeBank = "upgrade-bank.png";
  coins.CoinStack = "stack.png";
  // The accepted names are not the field names: "CoinsBankUpgrade" reads the field
  // CoinsUpgradeBank, while the field's own name finds nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"coin", "coin.png"},
      {"COIN", "coin.png"},
      {"CoinStack", "stack.png"},
      {"coinstack", "stack.png"},
      {"CoinsBankUpgrade", "upgrade-bank.png"},
      {"CoinsUpgradeBank", ""},
      {"coinx2", ""},
      {"gem", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(coins.GetAssetByName(name), expected) << name;
}

// A database and a planet art set of our own, over the player's current planet.
class PlanetArtFallbackTest : public gametest::GameTest {
 protected:
  // The copy is taken before the body runs, because the body edits the shared database in place.
  // The destructor assigns it back, so later tests see the table unchanged.
  PlanetArtFallbackTest() : shipped(PlanetsDB::Current()) {
    PlayerData::LoadSaves();
    PlayerData::Init();
    PlanetsDB& db = PlanetsDB::Current();
    db.defaultPlanetAssets = {};
    // Four default regions, 0 to 3, of which just the last has a Hybrids picture.
    db.defaultPlanetAssets.Regions = {RaceItems({TypeRace::Simple}), RaceItems({TypeRace::Simple}),
                                      RaceItems({TypeRace::Simple}), RaceItems({TypeRace::Simple, TypeRace::Hybrids})};
    // The prefix tells a default picture from the planet's own, since both sets are made by the
    // same helper and would carry equal names.
    for (auto& region : db.defaultPlanetAssets.Regions)
      for (auto& item : region.RaceItems) item.Sprite = "default-" + item.Sprite;
    db.defaultPlanetAssets.CoinSprites.CoinStack = "default-stack";
    db.defaultPlanetAssets.BubbleSprites = {"default-bubble"};
    db.generalPlanetPreviews = {RaceItems({TypeRace::Simple}), RaceItems({TypeRace::Simple, TypeRace::Hybrids})};
    // Two regions, one coin picture and no bubbles. Region 1 has Hybrids alone, so the race Simple
    // finds nothing of its own there.
    own = std::make_shared<PlanetAssetsData>();
    own->idPlanet = 3;
    own->Regions = {RaceItems({TypeRace::Simple}), RaceItems({TypeRace::Hybrids})};
    own->CoinSprites.Coin = "own-coin";
    PlanetAssetsData::Init(own);
  }
  ~PlanetArtFallbackTest() override { PlanetsDB::Current() = shipped; }

  // Changes the race of the planet the player is on, which the region lookups use for whatever
  // planet they are asked about.
  static void SetCurrentRace(TypeRace race) {
    PlayerData::DataPlanets->GetCurrentPlanet()->PlanetProgressData->SetActualRace(race);
  }

  PlanetsDB shipped;
  std::shared_ptr<PlanetAssetsData> own;
};

TEST_F(PlanetArtFallbackTest, BackgroundsAndPreviewsTakeTheCurrentPlanetsRaceAndFallBackToTheDefaultSet) {
  ASSERT_NE(PlayerData::DataPlanets->GetIdCurrentPlanet(), 3) << "the asked planet is not the one the player is on";
  SetCurrentRace(TypeRace::Chaos);
  // The number in a picture is the planet whose set supplied it, or -1 when it came from the
  // database's own art. An empty picture means that no set had one. For Chaos in region 3, planet
  // 3 has no such region, so the default set is asked and its Hybrids picture is nearer than
  // Simple.
  struct Case {
    int region;
    PlanetPicture background;
  } cases[] = {
      {0, {"Simple", 3}},            // the planet's own, by the grandparent
      {1, {"Hybrids", 3}},           // the planet's own, by the parent
      {3, {"default-Hybrids", -1}},  // beyond the planet's two regions
      {4, {}},                       // beyond the default set too
      {-1, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PlanetsDB::GetRegionBackground(3, c.region), c.background) << c.region;
  // Previews come from the general list by region, and here planet 7 has no art of its own. The
  // names have no prefix because the constructor adds it to the default regions alone.
  EXPECT_EQ(PlanetsDB::GetSpriteOfRegionPreview(7, 1), (PlanetPicture{"Hybrids", -1}));
  SetCurrentRace(TypeRace::Simple);
  // The climb goes towards the root, never down to a child: Simple cannot use the Hybrids picture
  // in region 1, so the default set's region 1 answers.
  EXPECT_EQ(PlanetsDB::GetRegionBackground(3, 1), (PlanetPicture{"default-Simple", -1}))
      << "no picture of the race in the planet's region: the default set's";
  EXPECT_EQ(PlanetsDB::GetSpriteOfRegionPreview(7, 1), (PlanetPicture{"Simple", -1}));
  EXPECT_EQ(PlanetsDB::GetRegionBackground(4, 0), (PlanetPicture{"default-Simple", -1})) << "a planet without art";
}

TEST_F(PlanetArtFallbackTest, APlanetsCoinSetAnswersAloneAndCapsulesComeFromTheDefaultSetWhenItHasNone) {
  EXPECT_EQ(PlanetsDB::GetCoinSprite(3, "COIN"), (PlanetPicture{"own-coin", 3}));
  // For coins the set is chosen as a whole. Planet 3 has one, so its missing stack picture stays
  // missing, whereas planet 4 without a set gets the default stack.
  EXPECT_FALSE(PlanetsDB::GetCoinSprite(3, "coinstack")) << "not the default coin stack";
  EXPECT_EQ(PlanetsDB::GetCoinSprite(4, "coinstack"), (PlanetPicture{"default-stack", -1}));
  EXPECT_EQ(PlanetsDB::GetBubbleSprite(3), (std::vector<PlanetPicture>{{"default-bubble", -1}}));
  // Changed after Init and still seen by the next lookup, so the registered set is this shared
  // object and not a copy of it.
  own->BubbleSprites = {"own-bubble"};
  EXPECT_EQ(PlanetsDB::GetBubbleSprite(3), (std::vector<PlanetPicture>{{"own-bubble", 3}}));
  // From here planet 3 counts as a planet without art, and the coin stack it lacked now comes from
  // the default set.
  PlanetAssetsData::Unload(own);
  EXPECT_EQ(PlanetsDB::GetCoinSprite(3, "coinstack"), (PlanetPicture{"default-stack", -1})) << "once released";
}

TEST(PlanetsDBTest, EveryPictureOfTheDatabasesOwnIsAFileOfTheGamesArt) {
  const PlanetsDB& db = PlanetsDB::Current();
  std::vector<std::string> names;
  for (const auto& region : db.generalPlanetPreviews)
    for (const auto& item : region.RaceItems) names.push_back(item.Sprite);
  // Counted before the two coins are added. A preview added to the database has to be counted here
  // too.
  EXPECT_EQ(names.size(), 5u) << "a preview of each age";
  for (const char* coin : {"coin", "coinstack"})
    names.push_back(db.defaultPlanetAssets.CoinSprites.GetAssetByName(coin));
  for (const auto& name : names) {
    EXPECT_FALSE(name.empty());
    // The database keeps names without an extension, relative to the resources root.
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::root() / (name + ".png"))) << name;
  }
}

}  // namespace
