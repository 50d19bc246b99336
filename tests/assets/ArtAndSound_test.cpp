// The shipped art and sounds: every picture and clip that the art list, the bundles and the sounds
// list name exists and loads through the engine, and the creature art covers exactly the levels each
// race has.
// The names the game asks for are checked against these in GameAssetNames_test.cpp.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "../engine/audio/MixedSamples.h"
#include "core/resources/PlanetAssetsData.h"
#include "engine/audio/AudioAssetPath.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/json/Json.h"
#include "engine/render/Image.h"
#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetPath.h"
#include "engine/resources/Resources.h"
#include "engine/sdl/SdlImageCodec.h"
#include "kit/art/ArtList.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetBundle;
using engine::Resources;

fs::path Root() { return Resources::root(); }

// An asset that cannot be loaded gives a null value, on which `contains` is false, so tests fail
// with their own message instead of on a null pointer.
nlohmann::json Asset(const std::string& path) {
  auto json = Resources::load<nlohmann::json>(path);
  return json ? *json : nlohmann::json();
}

// Share of pixels more opaque than `alpha`: a picture that drew nothing has none.
double Opaque(const engine::Image& image, int alpha = 200) {
  // Pixels are four bytes with the opacity last, so the loop starts at index 3 and steps by 4. The
  // comparison is strict: with the default of 200 a pixel of exactly 200 does not count, and with
  // 254 only fully opaque ones do.
  std::size_t n = 0;
  for (std::size_t i = 3; i < image.bytes().size(); i += 4) n += image.bytes()[i] > alpha;
  return static_cast<double>(n) / (static_cast<double>(image.width()) * image.height());
}

std::optional<engine::Image> Decode(const fs::path& file) { return engine::SdlImageCodec::load_png(file.string()); }

// name -> file of a bundle folder's manifest.
std::map<std::string, std::string> Manifest(const fs::path& folder) {
  engine::BundleManifest manifest;
  const auto text = engine::asset_path::read_file(folder / AssetBundle::manifest_file);
  // A manifest that cannot be read looks the same as an empty one, so callers have to check that
  // they got the names they need.
  if (!text) return {};
  engine::json::from_string(*text, manifest);
  std::map<std::string, std::string> files;
  // Should a name occur twice, the later entry replaces the earlier.
  for (const auto& e : manifest.assets) files[e.name] = e.file;
  return files;
}

// A folder counts as a bundle when it holds a manifest, at any depth under the two bases.
// Directory iteration has no fixed order, so the result is sorted to make each run go through the
// bundles in the same order.
std::vector<fs::path> BundleFolders() {
  std::vector<fs::path> folders;
  for (const fs::path& base : {Root() / "bundles", Root() / "remote"})
    for (const auto& entry : fs::recursive_directory_iterator(base))
      if (entry.is_regular_file() && entry.path().filename() == AssetBundle::manifest_file)
        folders.push_back(entry.path().parent_path());
  std::sort(folders.begin(), folders.end());
  return folders;
}

class ArtAndSound : public ::testing::Test {
 protected:
  // The root is shared by the whole process, so it is set again before each test in case another
  // one pointed it elsewhere.
  void SetUp() override { Resources::set_root(Resources::default_root()); }
  // A failed ASSERT leaves a test before its own unload call; this releases the bundle all the
  // same, so it is not still loaded in the next test.
  void TearDown() override { AssetBundle::unload_all(true); }
};

TEST_F(ArtAndSound, EveryPictureOfTheArtListDecodesAtItsSize) {
  const auto list = Asset("ArtList");
  ASSERT_TRUE(list.contains("Pictures")) << "assets/ArtList.json is missing or not an art list";
  std::set<std::string> names;
  for (const auto& p : list["Pictures"]) {
    const std::string name = p["Name"];
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "listed twice";
    const auto image = Decode(Root() / p["File"].get<std::string>());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), p["Width"].get<int>());
    EXPECT_EQ(image->height(), p["Height"].get<int>());
    const auto border = p["Border"].get<std::vector<int>>();
    ASSERT_EQ(border.size(), 4u);
    // Entries 0 and 2 lie across the width, 1 and 3 along the height. For a picture 256 wide with
    // 72 on both sides, 144 is taken and 112 are left to stretch; if the two met or overlapped,
    // there would be nothing to stretch.
    EXPECT_LT(border[0] + border[2], image->width()) << "9-slice border leaves no middle";
    EXPECT_LT(border[1] + border[3], image->height()) << "9-slice border leaves no middle";
    // A low bar for thin icons: in a 256 by 256 picture, 328 of the 65536 pixels must be more
    // opaque than 32.
    EXPECT_GT(Opaque(*image, 32), 0.005) << "the picture is blank";
  }
  // The pieces the HUD and board are built from, by the names ART.md gives them.
  for (const char* needed :
       {"ui/icons/coins", "ui/icons/diamonds", "ui/icons/settings", "ui/icons/close", "ui/popup/panel",
        "ui/popup/ribbon", "ui/buttons/green", "ui/buttons/green-pressed", "board/capsule", "board/merge-cloud",
        "board/magnet", "board/mutagen-flask", "ui/capsule-indicator/frame", "ui/capsule-indicator/fill"})
    EXPECT_TRUE(names.count(needed)) << needed;
}

TEST_F(ArtAndSound, ArtListHandsOutSpritesWithTheirSizeAndBorder) {
  // The sprite must carry the list's size and border, since a panel without its border would be
  // stretched corners and all.
  const auto panel = ArtList::GetSprite("ui/popup/panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->texture.path(), "ui/popup/panel.png");
  EXPECT_EQ(panel->rect, (engine::Rect{0, 0, 256, 256}));
  EXPECT_EQ(panel->border, (engine::Sprite::Border{72, 72, 72, 72}));
  const auto icon = ArtList::GetSprite("ui/icons/coins");
  ASSERT_TRUE(icon);
  // A plain icon is not cut into nine pieces, so its border has to come out empty.
  EXPECT_TRUE(icon->border.empty());

  std::vector<std::string> errors;
  // The error below is expected, so it is kept off the console and caught by the listener instead.
  engine::Log::set_echo(false);
  const auto token =
      engine::Log::add_listener([&](engine::LogLevel level, const std::string& message, const std::string&) {
        if (level == engine::LogLevel::Error) errors.push_back(message);
      });
  EXPECT_FALSE(ArtList::GetSprite("ui/icons/no-such-icon"));
  // The listener holds a reference to the local `errors`, so it must be removed before the test
  // returns.
  engine::Log::remove_listener(token);
  engine::Log::set_echo(true);
  // Comparing the whole list shows that a missing picture is reported once, by name, and with no
  // other errors.
  EXPECT_EQ(errors, (std::vector<std::string>{"ArtList: no picture \"ui/icons/no-such-icon\""}));
}

TEST_F(ArtAndSound, EveryPlanetHasItsSpaceMapPicture) {
  const auto db = Asset("planets/planets_db");
  ASSERT_TRUE(db.contains("Planets"));
  for (const auto& planet : db["Planets"]) {
    const std::string sprite = planet["PlanetSprite"];
    SCOPED_TRACE(sprite);
    // The database names the picture relative to the root and without its extension.
    const auto image = Decode(Root() / (sprite + ".png"));
    ASSERT_TRUE(image);
    EXPECT_GT(Opaque(*image), 0.2);
  }
}

TEST_F(ArtAndSound, EveryPictureOfEveryBundleDecodes) {
  const auto folders = BundleFolders();
  // The minimum also keeps the test from passing when no folder is found, as the loop would then
  // check nothing.
  ASSERT_GE(folders.size(), 26u);  // ten creature bundles, twelve planets, four remote planets
  for (const auto& folder : folders) {
    SCOPED_TRACE(folder.string());
    // The bundle is registered under its path from the root with forward slashes, such as
    // "bundles/creatures-bugs", whatever separator the platform uses.
    const auto bundle = AssetBundle::load_from_path(folder, folder.lexically_relative(Root()).generic_string());
    ASSERT_TRUE(bundle);
    for (const auto& [name, file] : Manifest(folder)) {
      EXPECT_TRUE(bundle->contains(name));
      // Other kinds of asset must be known to the bundle too, but there is no picture in them to
      // decode.
      if (fs::path(file).extension() != ".png") continue;
      SCOPED_TRACE(name);
      const auto image = Decode(folder / file);
      ASSERT_TRUE(image);
      EXPECT_GT(Opaque(*image), 0.01);
    }
    bundle->unload(true);
  }
}

TEST_F(ArtAndSound, PlanetAssetsNameOnlyPicturesTheirBundleHolds) {
  int checked = 0;
  for (const auto& folder : BundleFolders()) {
    const auto files = Manifest(folder);
    // Bundles without planet data, such as those with creature art alone, are passed over. The
    // count at the end makes sure that no planet is skipped in this way.
    if (!files.count(PlanetAssetsData::AssetName)) continue;
    SCOPED_TRACE(folder.string());
    const auto bundle = AssetBundle::load_from_path(folder, folder.lexically_relative(Root()).generic_string());
    ASSERT_TRUE(bundle);
    const auto assets = bundle->load_asset<PlanetAssetsData>(PlanetAssetsData::AssetName);
    ASSERT_TRUE(assets);
    // Gathers every picture name the planet's data mentions, from bubbles, regions and coins, so
    // that one loop can look them all up. A name missing from the manifest would otherwise show
    // only when the game asks for that picture.
    std::vector<std::string> names{assets->BubbleRechargeSprite, assets->CreatingCapsuleUpgradeSprite};
    for (const auto& b : assets->BubbleSprites) names.push_back(b);
    ASSERT_EQ(assets->Regions.size(), 5u);
    for (const auto& region : assets->Regions)
      for (const auto& item : region.RaceItems) names.push_back(item.Sprite);
    for (const char* coin : {"Coin", "CoinX2", "CoinX2High", "CoinsBank", "CoinsBankUpgrade", "CoinsPackSmall",
                             "CoinsPackMedium", "CoinsPackBig", "CoinStack", "CoinX2Upgrade"})
      names.push_back(assets->CoinSprites.GetAssetByName(coin));
    for (const auto& name : names) {
      SCOPED_TRACE(name);
      // Must stop the test here, because files.at below throws for a name that is not there.
      ASSERT_TRUE(files.count(name)) << "named by the planet's assets data but not in its bundle";
      const auto image = Decode(folder / files.at(name));
      ASSERT_TRUE(image);
      if (name.find("/region-") != std::string::npos) {
        // Backgrounds: portrait 9:16 and opaque everywhere.
        EXPECT_EQ(image->width() * 16, image->height() * 9);
        // With 254 as the limit only an opacity of 255 counts, so a single slightly transparent
        // pixel brings the share below 1.
        EXPECT_DOUBLE_EQ(Opaque(*image, 254), 1.0);
      }
    }
    bundle->unload(true);
    ++checked;
  }
  EXPECT_EQ(checked, 16);  // twelve shipped planets and four remote ones
}

TEST_F(ArtAndSound, CreatureArtCoversExactlyTheLevelsOfEachRace) {
  // Simple, Hybrids and Robots have every level; the evolved races begin later; event races stop at 12.
  const std::map<std::string, std::pair<int, int>> coverage = {
      {"simple", {0, 24}},    {"hybrids", {0, 24}}, {"robots", {0, 24}},  {"chaos", {12, 24}},  {"biomass", {6, 24}},
      {"templars", {18, 24}}, {"bugs", {0, 12}},    {"merfolk", {0, 12}}, {"dragons", {0, 12}}, {"avians", {0, 12}}};
  // The database gives a race as a number that is used as an index here, so the order of these
  // names must match that numbering.
  static const char* kRaces[] = {"simple",   "hybrids", "robots",  "chaos",   "biomass",
                                 "templars", "bugs",    "merfolk", "dragons", "avians"};
  // What the creature database asks for, per race.
  std::map<std::string, std::set<std::string>> wanted;
  const auto db = *Resources::load<nlohmann::json>("bundles/creatures/creatures_db");
  for (const auto& creature : db["Creatures"])
    for (const auto& entry : creature["Races"])
      wanted[kRaces[entry["Race"].get<int>()]].insert(entry["Sprite"].get<std::string>());

  for (const auto& [race, range] : coverage) {
    SCOPED_TRACE(race);
    std::set<std::string> expected;
    for (int level = range.first; level <= range.second; ++level) {
      char file[32];
      // Levels are padded to two digits, so level 0 of the bugs is "bugs_00.png". The longest
      // name, such as "templars_24.png", needs 16 characters with its end mark and fits the
      // buffer.
      std::snprintf(file, sizeof file, "%s_%02d.png", race.c_str(), level);
      expected.insert(file);
    }
    const fs::path folder = Root() / "bundles" / ("creatures-" + race);
    // The same set of files is reached in three ways: what lies in the folder, what the manifest
    // lists and what the creature database asks for. Comparing whole sets catches extra files as
    // well as missing ones, for instance a picture that was added but never listed.
    std::set<std::string> shipped, listed;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".png") shipped.insert(entry.path().filename().string());
    for (const auto& [name, file] : Manifest(folder)) listed.insert(file);
    EXPECT_EQ(shipped, expected);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(wanted[race], expected);
    for (const auto& file : expected) {
      const auto image = Decode(folder / file);
      ASSERT_TRUE(image) << file;
      EXPECT_EQ(image->width(), 192);
      EXPECT_EQ(image->height(), 192);
    }
  }
  // Size grows with the level: the last level covers more of its picture than the first.
  for (const auto& [race, range] : coverage) {
    char first[32], last[32];
    std::snprintf(first, sizeof first, "%s_%02d.png", race.c_str(), range.first);
    std::snprintf(last, sizeof last, "%s_%02d.png", race.c_str(), range.second);
    const fs::path folder = Root() / "bundles" / ("creatures-" + race);
    // Decode is dereferenced without a check because the loop above has asserted that each of
    // these files decodes; a failure there ends the test before this point. The factor 1.3 asks
    // for clear growth, not a difference of a few pixels.
    EXPECT_GT(Opaque(*Decode(folder / last)), Opaque(*Decode(folder / first)) * 1.3) << race;
  }
}

TEST_F(ArtAndSound, RemotePlanetsCarryTheSameCreatureArtAsTheShippedBundles) {
  // Pairs each remote planet's number with the race whose art it carries; these are the four races
  // whose levels stop at 12.
  const std::pair<int, const char*> remotes[] = {{5, "bugs"}, {6, "merfolk"}, {7, "dragons"}, {8, "avians"}};
  for (const auto& [planet, race] : remotes) {
    for (int level = 0; level <= 12; ++level) {
      char file[32];
      std::snprintf(file, sizeof file, "%s_%02d.png", race, level);
      const auto shipped =
          engine::asset_path::read_file(Root() / "bundles" / (std::string("creatures-") + race) / file);
      const auto remote =
          engine::asset_path::read_file(Root() / "remote" / "planets" / ("planet-" + std::to_string(planet)) / file);
      // Both files must be readable before their contents are compared; otherwise the dereference
      // below would act on an empty value.
      ASSERT_TRUE(shipped && remote) << file;
      // The comparison is byte by byte, so a picture that was redrawn or just encoded again in one
      // place fails until it is copied to the other.
      EXPECT_EQ(*shipped, *remote) << file;
    }
  }
}

TEST_F(ArtAndSound, EveryClipOfTheSoundsListLoadsWithItsLength) {
  const auto list = Asset("SoundsListAsset");
  ASSERT_TRUE(list.contains("All")) << "no sounds list";
  // Loads clips from the asset folder without needing a sound card, so the test also runs on
  // machines that have none.
  engine::NullAudioDevice device(Root().string());
  std::set<std::string> names;
  for (const auto& item : list["All"]) {
    const std::string name = item["Name"];
    SCOPED_TRACE(name);
    EXPECT_TRUE(names.insert(name).second) << "the first of two equal names would hide the second";
    // Reading the flag as a boolean would fail on a number or a text, so its type is checked and
    // not just its presence.
    ASSERT_TRUE(item["IsLoop"].is_boolean());
    const auto clip = device.load_clip(item["Audio"].get<std::string>());
    ASSERT_TRUE(clip);
    // The lower bound catches clips that are empty or cut off.
    EXPECT_GT(clip->length(), 0.03);
    EXPECT_LT(clip->length(), 3.0) << "a sound effect, not a track";
    // The list names a sound, not a file, so the name is first resolved to a path and then the WAV
    // header is read from it.
    const auto file = engine::find_audio_asset(Root().string(), item["Audio"].get<std::string>());
    ASSERT_TRUE(file);
    const auto wav = engine::WavInfo::read_file(*file);
    ASSERT_TRUE(wav);
    // Mono, 22050 samples a second and two bytes each make 44100 bytes a second, so a clip below
    // the three second limit stays under about 132 KB.
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->sample_rate, 22050);
    EXPECT_EQ(wav->bits_per_sample, 16);
  }
  for (const char* needed :
       {"tap", "capsule_open", "store_box_open", "creature_click", "creature_merge", "coin", "diamond", "popup_open",
        "popup_close", "button", "level_up", "new_creature", "magnet_merge", "mutagen", "error"})
    EXPECT_TRUE(names.count(needed)) << needed;
  // The placeholder played before the list has loaded.
  const auto fake = device.load_clip("fake");
  ASSERT_TRUE(fake);
  EXPECT_GT(fake->length(), 0);
}

// Each clip and track leaves half of full scale free, so two sounds at their loudest still fit together, and is
// still made loud enough to be heard over the music.
TEST_F(ArtAndSound, EveryClipAndTrackPeaksAtHalfScale) {
  const auto list = Asset("SoundsListAsset");
  const auto tracks = Asset("sounds/MusicTracks");
  // A set, so that a file used by several entries is measured once.
  std::set<std::string> files;
  for (const auto& item : list["All"]) files.insert(item["Audio"].get<std::string>());
  for (const auto& track : tracks["Tracks"]) files.insert(track.get<std::string>());
  ASSERT_GE(files.size(), 10u);
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    const auto file = engine::find_audio_asset(Root().string(), name);
    ASSERT_TRUE(file);
    const auto bytes = engine::asset_path::read_file(*file);
    ASSERT_TRUE(bytes);
    const std::span<const std::uint8_t> all(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
    const auto wav = engine::WavInfo::parse(all);
    // The size in the header must not exceed the file, or the offset computed below would point
    // before its start.
    ASSERT_TRUE(wav && wav->data_bytes <= all.size());
    // The generator writes the samples last.
    std::vector<std::int16_t> samples(wav->data_bytes / 2);
    // The samples are found by counting back from the end: with 1044 bytes in all and 1000 of
    // data, they start at byte 44 and make 500 samples. Any chunks placed before the data need no
    // parsing this way. Copying also avoids reading 16-bit values at an address that may not be
    // aligned for them.
    std::memcpy(samples.data(), all.data() + all.size() - wav->data_bytes, samples.size() * 2);
    const engine::audio_check::Samples s = engine::audio_check::Measure(samples, wav->channels);
    EXPECT_LE(s.peak, 16384);
    // The quietest peak accepted is 12288, three quarters of the upper limit, so no file stands
    // out as much softer than the rest.
    EXPECT_GE(s.peak, 16384 * 3 / 4);
  }
}

TEST_F(ArtAndSound, MusicTracksLoopForHalfAMinuteOrMore) {
  const auto tracks = Asset("sounds/MusicTracks");
  ASSERT_TRUE(tracks.contains("Tracks"));
  ASSERT_GE(tracks["Tracks"].size(), 2u);
  engine::NullAudioDevice device(Root().string());
  // Adds up the sizes of the tracks alone, to be compared with the whole folder at the end.
  std::uintmax_t bytes = 0;
  for (const auto& track : tracks["Tracks"]) {
    SCOPED_TRACE(track.get<std::string>());
    const auto clip = device.load_clip(track.get<std::string>());
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->length(), 30.0);
    EXPECT_LE(clip->length(), 60.0);
    bytes += fs::file_size(*engine::find_audio_asset(Root().string(), track.get<std::string>()));
  }
  std::uintmax_t all = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Root() / "sounds"))
    if (entry.is_regular_file()) all += entry.file_size();
  // The limit is 5242880 bytes for everything under the folder, clips and tracks together, so a
  // longer track uses up room for the others.
  EXPECT_LT(all, 5u * 1024 * 1024) << "keep the sounds small";
  // The folder must hold more than the tracks; equal sizes would mean that the sound effects are
  // not in it.
  EXPECT_GT(all, bytes);
}

}  // namespace
