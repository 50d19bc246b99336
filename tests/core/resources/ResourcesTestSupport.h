/*
 * Builds the world in which the bundle tests run: an assets root on disk with tiny bundles, a
 * table of six planets, a folder for the built-in remote host and a cache folder. The constructor
 * swaps these into the engine's global settings and subscribes counters to the manager's events,
 * and the destructor puts the settings back. Tests then step frames, either a fixed number of them
 * or until a condition holds, and ask which bundles are open and how often each is used.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/planets/PlanetsDB.h"
#include "core/resources/AssetBundleLoadingController.h"
#include "core/resources/ResourcesManager.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleCache.h"
#include "engine/resources/Resources.h"
#include "kit/popups/PopupTestSupport.h"
#include "platform/RemoteBundlesRoute.h"

namespace resourcestest {

namespace fs = std::filesystem;

// Binary mode keeps "\n" as written on every platform. A carriage return added in text mode would
// end up in the version line of a manifest.
inline void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A bundle folder with the named assets, each a small JSON document.
inline void WriteBundle(const fs::path& folder, const std::vector<std::string>& assets) {
  // For the names a and b the list becomes
  // {"assets":[{"name":"a","file":"asset0.json"},{"name":"b","file":"asset1.json"}]}. Names go in
  // without escaping, so they must not contain quotes or backslashes.
  std::string manifest = R"({"assets":[)";
  for (std::size_t i = 0; i < assets.size(); ++i) {
    const std::string file = "asset" + std::to_string(i) + ".json";
    manifest += (i ? "," : "") + std::string(R"({"name":")") + assets[i] + R"(","file":")" + file + R"("})";
    WriteFile(folder / file, R"({"name":")" + assets[i] + R"("})");
  }
  WriteFile(folder / "bundle.json", manifest + "]}");
}

// The data asset must be the first name, because its file asset0.json is overwritten below with
// the typed data. This has to happen after WriteBundle, which fills that file with a placeholder.
inline void WritePlanetBundle(const fs::path& folder, int idPlanet, bool remoteMark) {
  std::vector<std::string> names{"Planet Assets Data"};
  if (remoteMark) names.push_back("planet.bundle.creature.1");
  WriteBundle(folder, names);
  WriteFile(folder / "asset0.json", R"({"$type":"PlanetAssetsData","data":{"idPlanet":)" + std::to_string(idPlanet) +
                                        R"(,"CoinSprites":{"Coin":"coin"}}})");
}

// A clean engine with the popup system, a small assets root of its own (creature and planet bundles)
// and a planets table:
//   0 Simple, 1 Chaos, 2 Robots, 3 Bugs (remote "planets/remote-bugs"), 4 Simple (its bundle is missing),
//   5 Bugs (remote "planets/remote-plain", a bundle without the creature mark).
class BundleResourcesTest : public popuptest::PopupTest {
 protected:
  // The order matters: the bundles are written first, then the engine is pointed at them, the
  // planets table is replaced, and only then is the manager started.
  BundleResourcesTest() {
    savedPlanets = PlanetsDB::Current().Planets;
    root = dataFolder / "assets";
    for (const char* race : {"simple", "hybrids", "robots", "chaos", "biomass", "bugs"})
      WriteBundle(root / "bundles" / (std::string("creatures-") + race), {std::string("creature.") + race});
    WritePlanetBundle(root / "bundles/test/planet-simple", 0, false);
    WritePlanetBundle(root / "bundles/test/planet-chaos", 1, false);
    WritePlanetBundle(root / "bundles/test/planet-robots", 2, false);
    WritePlanetBundle(root / "remote/planets/remote-bugs", 3, true);
    // A manifest lies beside its bundle folder, under the same link with ".manifest" added.
    WriteFile(root / "remote/planets/remote-bugs.manifest", "ManifestFileVersion: 0\nCRC: 100\n");
    WritePlanetBundle(root / "remote/planets/remote-plain", 5, false);
    WriteFile(root / "remote/planets/remote-plain.manifest", "ManifestFileVersion: 0\nCRC: 7\n");
    // The popup catalogue and translations still come from the game's own assets.
    previousRoot = engine::Resources::root();
    // The old root is saved just before this, since CopyAsset reads from it and the destructor
    // restores it.
    engine::Resources::set_root(root);
    CopyAsset("ui/ListOfPopupsAtTheResources.json");
    CopyAsset("translations.tsv");
    platform::RemoteBundlesRoute::set_folder(root / "remote");
    platform::RemoteBundlesRoute::ensure_running();  // as app/ does at start-up, for this folder
    // Downloads are cached inside the test's data folder and not in the engine's usual place.
    engine::AssetBundleCache::set_root(dataFolder / "cache");

    auto planet = [](int32_t id, TypeRace race, std::string link, bool remote) {
      PlanetData p(id, TypeCoins::Default, race, false);
      p.PlanetAssetsLink = std::move(link);
      p.UseRemoteAssets = remote;
      return p;
    };
    // Each id equals its place in the list, so the number passed to LoadNewPlanetResources fits
    // either way.
    PlanetsDB::Current().Planets = {planet(0, TypeRace::Simple, "test/planet-simple", false),
                                    planet(1, TypeRace::Chaos, "test/planet-chaos", false),
                                    planet(2, TypeRace::Robots, "test/planet-robots", false),
                                    planet(3, TypeRace::Bugs, "planets/remote-bugs", true),
                                    planet(4, TypeRace::Simple, "test/planet-missing", false),
                                    planet(5, TypeRace::Bugs, "planets/remote-plain", true)};
    ResourcesManager::Init();
    Count(ResourcesManager::PlanetResourcesLoadedEvent, planetLoaded);
    Count(ResourcesManager::PlanetResourcesUnloadedEvent, planetUnloaded);
    Count(ResourcesManager::FailedLoadingEvent, failed);
    Count(ResourcesManager::CreaturesResourcesLoadedEvent, creaturesLoaded);
    Count(ResourcesManager::ChooseCreaturesResourcesLoadedEvent, chooseLoaded);
    ResourcesManager::NewCreaturesLoadedEvent.add([this](const std::string& type) { announced.push_back(type); });
  }
  ~BundleResourcesTest() override {
    // The table, the assets root, the remote folder and the cache root are global, so anything
    // left changed here would reach the next test.
    PlanetsDB::Current().Planets = savedPlanets;
    engine::Resources::set_root(previousRoot);
    platform::RemoteBundlesRoute::set_folder(std::nullopt);
    engine::AssetBundleCache::set_root(std::nullopt);
  }

  // Keeps the relative path under the new root. A missing source file throws, which fails the test
  // at set-up.
  void CopyAsset(const std::string& path) {
    fs::create_directories((root / path).parent_path());
    fs::copy_file(previousRoot / path, root / path, fs::copy_options::overwrite_existing);
  }

  // The listener keeps a reference, so the counter has to live as long as the event can still be
  // raised.
  static void Count(engine::Event<>& event, int& counter) {
    event.add([&counter] { ++counter; });
  }

  // One frame of one fixed step: the loading controller polls once a fixed step.
  void Frame() { app.step(0.02f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Frames until nothing loads (at most 100).
  void Settle() {
    // The two extra frames run even if nothing was loading, so a single queued unload is also
    // carried out.
    for (int i = 0; i < 100 && ResourcesManager::IsSomethingLoading(); ++i) Frame();
    Frames(2);
  }
  // Frames with a little wall time each, for transfers over a real socket; false on time-out.
  bool RunUntil(const std::function<bool()>& done, int limitMs = 8000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    // The condition is tested before the clock, so a result that arrives with the last step still
    // counts.
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      // Engine time runs far ahead of wall time here: a one-second retry wait takes 20 steps,
      // which is about 40 ms of sleep.
      app.step(0.05f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Asks the engine which bundles are open, while Uses asks the manager for its count. Between a
  // release and its frame the two differ: the bundle is still open though its last use is gone.
  static bool IsOpen(const std::string& name) {
    for (const auto& bundle : engine::AssetBundle::loaded_bundles())
      if (bundle->name() == name) return true;
    return false;
  }
  static int32_t Uses(const std::string& name) { return ResourcesManager::GetNumberOfUsing(name); }

  fs::path root;
  fs::path previousRoot;
  std::vector<PlanetData> savedPlanets;
  int planetLoaded = 0, planetUnloaded = 0, failed = 0, creaturesLoaded = 0, chooseLoaded = 0;
  std::vector<std::string> announced;
};

}  // namespace resourcestest
