/*
 * Checks how the resources manager loads and releases local bundles and counts their uses. A load
 * is queued and polled frame by frame, and its event comes when the whole group ends; a bundle
 * that is already open only gains a use and raises nothing. Releases go the other way: the last
 * use queues an unload, and queued unloads run one per frame. The tests therefore count frames
 * exactly, using the small bundles, the planets table and the event counters of the shared
 * fixture.
 */
#include <gtest/gtest.h>

#include "core/resources/AssetBundleLoadingController.h"
#include "core/resources/AssetBundleTypes.h"
#include "core/resources/AssetsNames.h"
#include "core/resources/PlanetAssetsData.h"
#include "core/resources/ResourcesTestSupport.h"

namespace resourcestest {
namespace {

// Planet 0 needs two bundles, the one of its race and its own. Both are booked with a type, but
// only the creature type is announced.
TEST_F(BundleResourcesTest, LoadingAPlanetOpensItsBundlesAndRaisesOneLoadedEvent) {
  ResourcesManager::LoadNewPlanetResources(0);
  EXPECT_TRUE(ResourcesManager::IsSomethingLoading());
  Settle();
  EXPECT_FALSE(ResourcesManager::IsSomethingLoading());
  EXPECT_EQ(planetLoaded, 1);
  EXPECT_EQ(Uses("creatures-simple"), 1);
  EXPECT_EQ(Uses("test/planet-simple"), 1);
  EXPECT_EQ(ResourcesManager::LoadedAssets().at("creatures-simple").type, "creatures");
  EXPECT_EQ(ResourcesManager::LoadedAssets().at("test/planet-simple").type, "regions");
  EXPECT_EQ(announced, std::vector<std::string>{"creatures"});
  EXPECT_EQ(log.with("Finish loading resources - creatures").size(), 1u);
  auto assets = PlanetAssetsData::GetPlanetAssets(0);
  ASSERT_TRUE(assets);
  // The value comes from the data asset inside the planet bundle, so this shows that the asset was
  // read and not just that the bundle opened.
  EXPECT_EQ(assets->CoinSprites.Coin, "coin");
}

// The second load finds both bundles open, so no group is made and no event can follow. The planet
// bundle goes from 1 use to 2, while the Simple bundle stays at 1.
TEST_F(BundleResourcesTest, LoadingTheSamePlanetTwiceAddsAUseAndRaisesNothing) {
  ResourcesManager::LoadNewPlanetResources(0);
  Settle();
  ResourcesManager::LoadNewPlanetResources(0);
  EXPECT_FALSE(ResourcesManager::IsSomethingLoading()) << "nothing may be queued";
  Frames(10);
  EXPECT_EQ(planetLoaded, 1);
  EXPECT_EQ(Uses("test/planet-simple"), 2);
  EXPECT_EQ(Uses("creatures-simple"), 1) << "the Simple bundle gains no uses";
  EXPECT_EQ(announced.size(), 1u);
}

// Leaving a Chaos planet gives back chaos and hybrids (each only when nobody else uses it) and the
// planet's bundle, never the Simple bundle; the unloads run one frame apart and the unloaded event
// follows the last of them.
TEST_F(BundleResourcesTest, LeavingAChaosPlanetUnloadsItsRacesOneFrameApart) {
  struct Case {
    const char* what;
    bool extraHybridsUse;
    std::vector<std::string> unloaded;  // in order, one a frame
  };
  // Alone, three bundles close in frames 1, 2 and 3, and the event comes with the third. With a
  // second use of the hybrids, that bundle drops from 2 uses to 1, takes no place in the queue,
  // and the planet bundle closes in frame 2 instead of 3.
  const Case cases[] = {
      {"alone", false, {"creatures-chaos", "creatures-hybrids", "test/planet-chaos"}},
      {"hybrids also used elsewhere", true, {"creatures-chaos", "test/planet-chaos"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResourcesManager::LoadNewPlanetResources(1);
    // Asked for while the planet's own load is still running; both requests count, which makes two
    // uses of one bundle.
    if (c.extraHybridsUse) ResourcesManager::LoadCreatures(TypeRace::Hybrids);
    Settle();
    ASSERT_EQ(Uses("creatures-hybrids"), c.extraHybridsUse ? 2 : 1);
    // The counter keeps growing over the cases, so each one compares with its own start.
    const int unloadedBefore = planetUnloaded;

    ResourcesManager::UnloadOldPlanetResources();
    // Checked before any frame runs: the art set is gone while its bundle is still open.
    EXPECT_EQ(PlanetAssetsData::GetPlanetAssets(1), nullptr) << "the art set goes with the release";
    for (std::size_t frame = 0; frame < c.unloaded.size(); ++frame) {
      // After n frames the first n bundles are closed and the rest are open. In frame 1 of the
      // first case chaos is closed, with hybrids and the planet bundle still open.
      for (std::size_t i = 0; i < c.unloaded.size(); ++i)
        EXPECT_EQ(IsOpen(c.unloaded[i]), i >= frame) << c.unloaded[i] << " before frame " << frame + 1;
      EXPECT_EQ(planetUnloaded, unloadedBefore) << "too early, frame " << frame + 1;
      Frame();
    }
    for (const auto& name : c.unloaded) {
      EXPECT_FALSE(IsOpen(name)) << name;
      EXPECT_EQ(Uses(name), 0) << name;
    }
    EXPECT_EQ(planetUnloaded, unloadedBefore + 1);
    EXPECT_TRUE(IsOpen("creatures-simple"));
    EXPECT_EQ(Uses("creatures-simple"), 1);
    EXPECT_EQ(IsOpen("creatures-hybrids"), c.extraHybridsUse);
    // Further frames show that the event is not raised a second time.
    Frames(5);
    EXPECT_EQ(planetUnloaded, unloadedBefore + 1);
    // Gives back the extra use, so the case ends with no hybrids left open.
    if (c.extraHybridsUse) ResourcesManager::UnloadCreatures(TypeRace::Hybrids);
    Settle();
  }
}

// No frame runs between the release and the new load, so the old planet's unloads are still queued
// when the new group starts. Each side must finish without disturbing the other.
TEST_F(BundleResourcesTest, SwitchingPlanetsReleasesTheOldOneAndLoadsTheNew) {
  ResourcesManager::LoadNewPlanetResources(1);
  Settle();
  ResourcesManager::UnloadOldPlanetResources();
  ResourcesManager::LoadNewPlanetResources(2);
  Settle();
  EXPECT_EQ(planetLoaded, 2);
  EXPECT_EQ(planetUnloaded, 1);
  for (const char* gone : {"creatures-chaos", "creatures-hybrids", "test/planet-chaos"}) EXPECT_FALSE(IsOpen(gone));
  for (const char* open : {"creatures-robots", "creatures-simple", "test/planet-robots"}) {
    EXPECT_TRUE(IsOpen(open)) << open;
    EXPECT_EQ(Uses(open), 1) << open;
  }
  EXPECT_EQ(ResourcesManager::LoadedPlanet(), 2);
}

// Covers a pair of races that has to be loaded and a pair that is already open, which only gains
// uses.
TEST_F(BundleResourcesTest, ChoosingCreaturesLoadsBothRacesOrCountsUsesWhenOpen) {
  ResourcesManager::LoadChooseCreatures(TypeRace::Robots, TypeRace::Biomass);
  Settle();
  EXPECT_EQ(chooseLoaded, 1);
  EXPECT_EQ(Uses("creatures-robots"), 1);
  EXPECT_EQ(Uses("creatures-biomass"), 1);

  ResourcesManager::LoadChooseCreatures(TypeRace::Robots, TypeRace::Biomass);
  EXPECT_FALSE(ResourcesManager::IsSomethingLoading());
  Frames(10);
  EXPECT_EQ(chooseLoaded, 1) << "nothing ran, so nothing is raised";
  EXPECT_EQ(Uses("creatures-robots"), 2);
  EXPECT_EQ(Uses("creatures-biomass"), 2);

  // The waiting handler stays until the next creature group finishes.
  ResourcesManager::LoadCreatures(TypeRace::Chaos);
  Settle();
  // A count of 1 shows that the choose load raised no creatures event of its own. The second
  // choose event comes from the handler left by the call above that had nothing to load.
  EXPECT_EQ(creaturesLoaded, 1);
  EXPECT_EQ(chooseLoaded, 2);
}

// Planet 4 points to a bundle that the fixture does not write. The loaded event still comes, or
// the start-up would wait forever, so a caller cannot take the event as proof that each bundle is
// open.
TEST_F(BundleResourcesTest, ABundleThatCannotBeOpenedIsNotRegisteredAndTheGroupStillFinishes) {
  ResourcesManager::LoadNewPlanetResources(4);
  Settle();
  EXPECT_EQ(planetLoaded, 1);
  EXPECT_EQ(Uses("test/planet-missing"), 0);
  EXPECT_EQ(ResourcesManager::GetLoadedBundle("test/planet-missing"), nullptr);
  EXPECT_FALSE(log.with("no bundle \"test/planet-missing\"").empty());
  EXPECT_EQ(Uses("creatures-simple"), 1);
}

// The wait of an unload depends on how many are queued before it: Robots closes after one frame,
// Biomass after two.
TEST_F(BundleResourcesTest, TwoQueuedUnloadsRunAfterOneAndTwoFrames) {
  ResourcesManager::LoadChooseCreatures(TypeRace::Robots, TypeRace::Biomass);
  Settle();
  ResourcesManager::UnloadCreatures(TypeRace::Robots);
  ResourcesManager::UnloadCreatures(TypeRace::Biomass);
  EXPECT_TRUE(IsOpen("creatures-robots"));
  Frame();
  EXPECT_FALSE(IsOpen("creatures-robots"));
  EXPECT_TRUE(IsOpen("creatures-biomass"));
  Frame();
  EXPECT_FALSE(IsOpen("creatures-biomass"));
  // The counter is back to 0: the next unload waits one frame again.
  ResourcesManager::LoadCreatures(TypeRace::Chaos);
  Settle();
  ResourcesManager::UnloadCreatures(TypeRace::Chaos);
  Frame();
  EXPECT_FALSE(IsOpen("creatures-chaos"));
}

// One load and two releases leave the count at 1, so surplus releases cannot push it down either.
TEST_F(BundleResourcesTest, TheSimpleBundleIsNeverReleased) {
  ResourcesManager::LoadCreatures(TypeRace::Simple);
  Settle();
  ResourcesManager::UnloadCreatures(TypeRace::Simple);
  ResourcesManager::UnloadCreatures(TypeRace::Simple);
  Frames(5);
  EXPECT_TRUE(IsOpen("creatures-simple"));
  EXPECT_EQ(Uses("creatures-simple"), 1);
}

TEST_F(BundleResourcesTest, LoadDBReadsTheSharedBundleAndClosesIt) {
  WriteBundle(root / "bundles/creatures", {"CreaturesDB.asset"});
  // Must follow WriteBundle, which writes its own placeholder to asset0.json.
  WriteFile(root / "bundles/creatures/asset0.json", R"({"$type":"CreaturesDB","data":{"Items":[1,2,3]}})");
  // The result is there without a frame in between: LoadDB works at once and not through the
  // queue.
  auto db = ResourcesManager::LoadDB(AssetBundleTypes::Creatures);
  ASSERT_TRUE(db);
  EXPECT_EQ((*db)["Items"].size(), 3u);
  EXPECT_FALSE(IsOpen("creatures")) << "closed, the asset kept";
  EXPECT_TRUE(ResourcesManager::LoadDB(AssetBundleTypes::Creatures)) << "and it opens again";
  EXPECT_EQ(ResourcesManager::LoadDB("unknown"), nullptr);
  // After two good reads the missing folder still gives null, so the manager serves no earlier
  // result but goes to the bundle each time.
  fs::remove_all(root / "bundles/creatures");
  EXPECT_EQ(ResourcesManager::LoadDB(AssetBundleTypes::Creatures), nullptr);
}

TEST_F(BundleResourcesTest, TheStartUpLoadingCounterWaitsForThePlanetBundles) {
  ResourcesManager::LoadNewPlanetResources(1);
  int framesLoading = 0;
  // The cap keeps a load that never ends from hanging the test, and the upper check below tells
  // that case from a finished one.
  while (ResourcesManager::IsSomethingLoading() && framesLoading < 100) {
    Frame();
    ++framesLoading;
  }
  // Three creature bundles and the planet bundle with its assets: more than one fixed step.
  EXPECT_GT(framesLoading, 1);
  EXPECT_LT(framesLoading, 100);
  EXPECT_EQ(planetLoaded, 1);
}

// The loading scene's bar: the mean of the group's open requests, 1 for a type with no group.
TEST_F(BundleResourcesTest, TheProgressOfAGroupIsBetweenZeroAndOneAndOneWithoutAGroup) {
  // Progress runs from 0 when queued to 1 when done, and a type with nothing to load also reads 1,
  // so a bar fed by it ends full in both cases.
  AssetBundleLoadingController* controller = ResourcesManager::GetLoadingController();
  EXPECT_EQ(controller->GetProcessOfLoading(TypeAssetBundleLoading::Creatures), 1.f);
  ResourcesManager::LoadNewPlanetResources(1);
  // No frame has run yet, so the queued requests have made no progress.
  EXPECT_EQ(controller->GetProcessOfLoading(TypeAssetBundleLoading::Creatures), 0.f);
  EXPECT_EQ(controller->GetProcessOfLoading(TypeAssetBundleLoading::Planet), 0.f);
  for (int i = 0; i < 100 && ResourcesManager::IsSomethingLoading(); ++i) {
    Frame();
    const float now = controller->GetProcessOfLoading(TypeAssetBundleLoading::Creatures);
    EXPECT_GE(now, 0.f);
    EXPECT_LE(now, 1.f);
  }
  // The finished groups are gone, so the 1 below is again the answer for a type with no group.
  EXPECT_EQ(controller->GetNumberOfLoading(), 0);
  EXPECT_EQ(controller->GetProcessOfLoading(TypeAssetBundleLoading::Creatures), 1.f);
  EXPECT_EQ(controller->GetProcessOfLoading(TypeAssetBundleLoading::Planet), 1.f);
}

// The lookup is exact and case-sensitive: "Creatures" finds nothing, and an unknown type gives an
// empty name. The asset names have to match those in the bundles letter for letter,
// "PreviewsSpites.asset" included.
TEST(AssetsNamesTest, MapsEachBundleTypeToItsAsset) {
  const std::pair<const char*, const char*> cases[] = {{"creatures", "CreaturesDB.asset"},
                                                       {"regions", "RegionsSprites.asset"},
                                                       {"previews", "PreviewsSpites.asset"},
                                                       {"general_regions", "GeneralRegionsSprites.asset"},
                                                       {"general_previews", "GeneralPreviewsSpites.asset"},
                                                       {"Creatures", ""},
                                                       {"", ""}};
  for (auto [type, asset] : cases) EXPECT_EQ(AssetsNames::GetName(type), asset) << type;
}

}  // namespace
}  // namespace resourcestest
