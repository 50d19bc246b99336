/*
 * Fills a whole save tree, writes it as JSON text and reads it back, checking that no saved value
 * is lost and that the writer going through a DOM and the one writing text directly produce the
 * same bytes. A record filler first moves the fields off their creation values, because a field
 * dropped on the way could not be noticed if it still held its default. Other tests read short
 * handwritten texts and pin what happens to missing keys, unknown keys and values of the wrong
 * kind. A saved copy is also checked to be independent of the tree it was made from.
 */
#include "core/data/SaveData.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "RecordFiller.h"
#include "core/experiments/save/ExperimentData.h"
#include "core/save/HistorySaveData.h"
#include "engine/json/Json.h"
#include "engine/json/SavedCopy.h"
#include "engine/json/TextWriter.h"

namespace {

using Json = nlohmann::ordered_json;

// Every leaf of `filled` must differ from the same leaf of `fresh`; answers the paths that do not.
void CollectUnchanged(const Json& fresh, const Json& filled, const std::string& path, std::vector<std::string>& out) {
  if (fresh.is_object()) {
    // Only the keys of `fresh` are walked; `at` throws when `filled` lacks one of them, so a
    // missing key fails the test instead of passing unnoticed.
    for (const auto& [key, value] : fresh.items()) CollectUnchanged(value, filled.at(key), path + "." + key, out);
  } else if (fresh.is_array() && !fresh.empty() && filled.size() == fresh.size()) {
    // Elements are compared one by one only when both arrays have the same length. A list that
    // grew from empty to one entry skips this branch and counts as changed as a whole.
    for (std::size_t i = 0; i < fresh.size(); ++i)
      CollectUnchanged(fresh[i], filled[i], path + "[" + std::to_string(i) + "]", out);
  } else if (fresh == filled) {
    // A list that is empty in both trees ends here too, so a list the filler forgot is reported
    // under its path.
    out.push_back(path);
  }
}

// Gathers the path of each null at any depth, for example ".TimersData.Timers[0]" for a null first
// timer.
void CollectNulls(const Json& dom, const std::string& path, std::vector<std::string>& out) {
  if (dom.is_null()) out.push_back(path);
  if (dom.is_object())
    for (const auto& [key, value] : dom.items()) CollectNulls(value, path + "." + key, out);
  if (dom.is_array())
    for (std::size_t i = 0; i < dom.size(); ++i) CollectNulls(dom[i], path + "[" + std::to_string(i) + "]", out);
}

// Callers take `front()` of the planet, creature, cat and timer lists without a check, so they
// rely on the filler putting at least one element in each.
SaveData FilledTree() {
  SaveData tree;
  savetest::RecordFiller().Fill(tree);
  return tree;
}

TEST(SaveDataJson, FilledTreeRoundTripsToTheSameText) {
  const SaveData tree = FilledTree();
  const std::string first = engine::json::to_string(tree);

  SaveData read;
  engine::json::from_string(first, read);
  // Comparing texts also compares what the tree's pointers lead to; comparing the shared pointers
  // themselves would only compare addresses.
  EXPECT_EQ(engine::json::to_string(read), first);

  // The filler must really have moved every saved field off its creation value, or the trip proves little.
  std::vector<std::string> unchanged;
  CollectUnchanged(engine::json::to_dom(SaveData{}), engine::json::to_dom(tree), "", unchanged);
  // The streamed message is evaluated only on failure, so `front()` is not called on an empty
  // list.
  EXPECT_TRUE(unchanged.empty()) << "first unchanged: " << unchanged.front();
}

TEST(SaveDataJson, TheDirectTextWriterWritesWhatTheDomDoes) {
  SaveData tree = FilledTree();
  // Texts that need escapes and numbers whose forms differ between writers.
  tree.StatisticData.IsUpdatePopupShowedVersion1p2 = true;
  // 1e21 is beyond the 64-bit integer range (about 1.8e19), so a writer cannot print it by way of
  // an integer.
  tree.ResourcesData.Money = 1e21;
  // Negative zero equals zero in a comparison, so a shortcut for zero would lose the sign.
  tree.ResourcesData.SpendedResourcesForUpgrades.SpendMoneyForUpgrades = -0.0;
  // As a float the shortest text is 0.3, but widened to double it is 0.30000001192092896; both
  // writers must pick the same form.
  tree.MusicVolume = 0.3f;
  // JSON has no number for infinity, so the writers have to agree on what to put in its place.
  tree.SoundVolume = std::numeric_limits<float>::infinity();
  tree.PlanetsData.PlanetsList.push_back(nullptr);
  const std::string dom = engine::json::to_string(tree);
  EXPECT_EQ(engine::json::to_text(tree), dom);

  struct Texts {
    std::vector<std::string> lines;
  } texts{{"quote \" and back\\slash", "tab\tnew\nline", "\x01", "Ã©tÃ©", "bad \xff byte", ""}};
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const std::string& line : texts.lines) list.push_back(line);
  EXPECT_EQ(engine::json::to_text(texts.lines), engine::json::dump(list));
}

// The experiments' save and the history are written by the direct writer too.
TEST(SaveDataJson, TheDirectTextWriterWritesWhatTheDomDoesForTheOtherSaves) {
  ExperimentsSystemScripts::Save::SaveModels::ExperimentData experiments;
  // An empty list or a null pointer would leave the writing of what it holds uncompared, hence the
  // filling first.
  savetest::RecordFiller().Fill(experiments);
  EXPECT_EQ(engine::json::to_text(experiments), engine::json::to_string(experiments));
  HistorySaveData history;
  savetest::RecordFiller().Fill(history);
  EXPECT_EQ(engine::json::to_text(history), engine::json::to_string(history));
}

// Changes every saved leaf in place, through the pointers the tree already has.
template <class T>
void BumpThroughPointers(T& value) {
  using namespace engine::json::detail;
  // This has to come before the arithmetic case, since bool is arithmetic too: true + 1 is 2,
  // which converts back to true and changes nothing.
  if constexpr (std::is_same_v<T, bool>) {
    value = !value;
  } else if constexpr (std::is_enum_v<T>) {
    // An enum does not count as arithmetic, so it steps through its underlying type; the result
    // need not be a named enumerator.
    value = static_cast<T>(static_cast<std::underlying_type_t<T>>(value) + 1);
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = static_cast<T>(value + 1);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value += "+";
  } else if constexpr (is_vector<T>::value) {
    // Elements of a vector<bool> are temporary proxies that `auto&` cannot bind to. These and
    // nested vectors stay unchanged, which is enough as long as other leaves move.
    if constexpr (!is_nested_vector<T>::value && !std::is_same_v<typename T::value_type, bool>)
      for (auto& element : value) BumpThroughPointers(element);
  } else if constexpr (is_pointer_v<T>) {
    // The pointed-to object is changed and the pointer left alone. Replacing the pointer would
    // hide a copy that still shares the object.
    if (value) BumpThroughPointers(*value);
  } else if constexpr (Record<T>) {
    engine_record_fields(value, [](const char*, auto& field) { BumpThroughPointers(field); });
  }
}

// The writer thread writes the text of a saved copy while the game goes on changing the save: the copy writes
// what the save held when it was made, and no change made afterwards through the save's pointers reaches it.
TEST(SaveDataJson, ASavedCopyWritesTheSameTextAndSharesNothingSaved) {
  SaveData tree = FilledTree();
  const std::string before = engine::json::to_text(tree);
  const engine::json::SavedCopy<SaveData> copy(tree);
  EXPECT_EQ(engine::json::to_text(copy.value()), before);
  BumpThroughPointers(tree);
  // Shows that the bumping really changed the text; without this the last check would pass even if
  // nothing had moved.
  EXPECT_NE(engine::json::to_text(tree), before);
  EXPECT_EQ(engine::json::to_text(copy.value()), before);
}

TEST(SaveDataJson, BigDiamondCountsStayExact) {
  SaveData tree;
  // A double is exact only up to 2^53: it would turn 2^53 + 1 into 2^53 and UINT64_MAX into 2^64.
  // Both counts therefore have to stay integers through writing and reading.
  tree.ResourcesData.Diamonds = UINT64_MAX;
  tree.ResourcesData.DiamondsInSafe = (uint64_t{1} << 53) + 1;
  const auto read = engine::json::from_string<SaveData>(engine::json::to_string(tree));
  EXPECT_EQ(read.ResourcesData.Diamonds, UINT64_MAX);
  EXPECT_EQ(read.ResourcesData.DiamondsInSafe, (uint64_t{1} << 53) + 1);
}

TEST(SaveDataJson, NotSavedFieldsComeBackAtCreationValues) {
  SaveData tree = FilledTree();
  // Each value set from here on differs from the creation value expected below, so a field that
  // was saved after all would come back as 3, 55 or 77 instead of 0.
  auto& planet = *tree.PlanetsData.PlanetsList.front();
  planet.IdActualRegion = 3;
  planet.PlanetResourceData.Cretures.front()->IsMutant = true;
  tree.ResourcesData.Cats.front()->IsMutant = true;
  auto& timer = *tree.TimersData.Timers.front();
  timer.IsDone = true;
  timer.IsPause = true;
  timer.PauseTime = 55;
  tree.TimersData.SaveTime = 77;
  tree.ProgressData.ActiveUniverse = 4;
  tree.ProgressData.IndexCapsule = 5;
  tree.ProgressData.IndexStoreBox = 6;
  (*tree.GraphicSettings).GraphicQualitySettings()[TypeGraphicSettings::LodBias] = 2;

  const auto read = engine::json::from_string<SaveData>(engine::json::to_string(tree));
  const auto& readPlanet = *read.PlanetsData.PlanetsList.front();
  EXPECT_EQ(readPlanet.IdActualRegion, 0);
  EXPECT_FALSE(readPlanet.PlanetResourceData.Cretures.front()->IsMutant);
  EXPECT_FALSE(read.ResourcesData.Cats.front()->IsMutant);
  const auto& readTimer = *read.TimersData.Timers.front();
  EXPECT_FALSE(readTimer.IsDone);
  EXPECT_FALSE(readTimer.IsPause);
  EXPECT_EQ(readTimer.PauseTime, 0);
  EXPECT_EQ(read.TimersData.SaveTime, 0);
  EXPECT_EQ(read.ProgressData.ActiveUniverse, 0);
  EXPECT_EQ(read.ProgressData.IndexCapsule, 0);
  EXPECT_EQ(read.ProgressData.IndexStoreBox, 0);
  EXPECT_TRUE(read.GraphicSettings->GraphicQualitySettings().empty());
}

TEST(SaveDataJson, NothingIsWrittenAsNull) {
  SaveData tree;  // every optional record, position and mission is null here
  tree.PlanetsData.CreateNewPlanetItem(0, TypeRace::Simple, false);
  // The creature gets no position, so its null pointer has to be written as the zero vector
  // checked below.
  tree.PlanetsData.PlanetsList.front()->PlanetResourceData.Cretures.push_back(std::make_shared<CreatureItem>(2, 0));
  tree.TimersData.Timers.push_back(nullptr);

  const auto dom = engine::json::to_dom(tree);
  std::vector<std::string> nulls;
  CollectNulls(dom, "", nulls);
  EXPECT_TRUE(nulls.empty()) << nulls.front();

  // Absent records are written as fresh ones.
  EXPECT_EQ(dom["ExperimentData"], Json::parse(R"({"IsUsingNewUpgradeSystem":false})"));
  // `dom` is const, and the const operator[] of the library must not be given a missing key, so
  // this path has to exist even though the mission is null in the tree.
  EXPECT_EQ(dom["ResourcesData"]["CurrentMissionData"]["PlayerID"], "");
  EXPECT_EQ(dom["PlanetsData"]["PlanetsList"][0]["PlanetResourceData"]["Cretures"][0]["Position"],
            Json::parse(R"({"x":0,"y":0,"z":0})"));
  EXPECT_EQ(dom["PlanetsData"]["PlanetsList"][0]["PlanetProgressData"]["PlanetLevelData"],
            Json::parse(R"({"Level":1,"Target":10,"NumberOfMerges":0})"));
}

TEST(SaveDataJson, EmptyObjectReadsAsANewSave) {
  const auto save = engine::json::from_string<SaveData>("{}");
  EXPECT_EQ(save.version, 6);
  EXPECT_EQ(save.FirstSaveSynchronized, -1);
  EXPECT_EQ(save.LastSaveSynchronized, -1);
  EXPECT_EQ(save.SaveCount, 0u);
  EXPECT_EQ(save.StatisticData.NextCountTappedCatsForSendToAmplitude, 100);
  EXPECT_EQ(save.StatisticData.FirstSeenCreaturePackInStore, std::vector<bool>(4, false));
  EXPECT_EQ(save.ResourcesData.CatUniqIdCounter, 1);
  EXPECT_EQ(save.ResourcesData.MoneyBox.TypeCoins, TypeCoins::Default);
  EXPECT_EQ(save.ResourcesData.CurrentMissionData, nullptr);
  // Braces give one element with the value 1, unlike the parentheses of the ad lists below, which
  // give seven zeros.
  EXPECT_EQ(save.ProgressData.NumberOfOpenedCatsInRegion, std::vector<int32_t>{1});
  EXPECT_TRUE(save.ProgressData.IsStepShown.empty());
  EXPECT_EQ(save.VideoAdsData.AdLastUse, std::vector<double>(7, 0.0));
  EXPECT_EQ(save.VideoAdsData.AdCounter, std::vector<int32_t>(7, 0));
  EXPECT_EQ(save.VideoAdsData.TimerRechargeTime, 240.0f);
  EXPECT_EQ(save.VideoAdsData.SettingsVersion, -1);
  EXPECT_EQ(save.VideoAdsData.IdQuota, -1);
  EXPECT_EQ(save.VideoAdsData.AllAdsTimerRechargeTime, 1.0f);
  EXPECT_EQ(save.VideoAdsData.AllMaxAllowedAdShows, 1000);
  // Reading leaves an absent optional record null, although writing that same null puts out a
  // fresh record.
  EXPECT_EQ(save.EventsData, nullptr);
  EXPECT_EQ(save.ExperimentData, nullptr);
  EXPECT_TRUE(save.PlanetsData.PlanetsList.empty());
}

TEST(SaveDataJson, PartlyStoredRecordsKeepCreationValuesOfMissingKeys) {
  const auto save = engine::json::from_string<SaveData>(R"({
    "version": 4,
    "PlanetsData": {"PlanetsList": [{
      "IdPlanet": 3,
      "PlanetProgressData": {"PlanetLevelData": {"Level": 7}},
      "PlanetResourceData": {"Cretures": [{"Id": 5, "Position": {"x": 1.5}}]},
      "PlanetCapsuleData": {"RegionData": [{"BubblesCount": 2}, {}]}
    }]},
    "EventsData": {"NewYearEventData": {"Finished": true}}
  })");
  // Reading keeps the stored version and does not raise it to the 6 of a new save.
  EXPECT_EQ(save.version, 4);
  EXPECT_EQ(save.FirstSaveSynchronized, -1);
  const auto& planet = *save.PlanetsData.PlanetsList.at(0);
  EXPECT_EQ(planet.IdPlanet, 3);

  const auto& level = *planet.PlanetProgressData.PlanetLevelData;
  EXPECT_EQ(level.Level, 7);
  EXPECT_EQ(level.Target, 10);

  const auto& creature = *planet.PlanetResourceData.Cretures.at(0);
  EXPECT_EQ(creature.Id, 5);
  EXPECT_EQ(creature.UniqueId, -1);
  EXPECT_TRUE(creature.IsShowedLight);
  // One stored coordinate is enough to create the position; the missing ones start from zero.
  EXPECT_EQ(creature.Position->x, 1.5f);
  EXPECT_EQ(creature.Position->y, 0.0f);

  // A stored array replaces the five created regions; each entry still starts from its creation values.
  const auto& regions = planet.PlanetCapsuleData.RegionData;
  ASSERT_EQ(regions.size(), 2u);
  EXPECT_EQ(regions[0]->BubblesCount, 2);
  for (const auto& region : regions) {
    EXPECT_EQ(region->ChargeTime, 14400);
    EXPECT_TRUE(region->IsFirstBubble);
  }

  // The record exists because its key was in the text, and the keys missing inside it take their
  // creation values.
  const auto& newYear = *save.EventsData->NewYearEventData;
  EXPECT_TRUE(newYear.Finished);
  EXPECT_EQ(newYear.RechargeTime, 2700);
  EXPECT_EQ(newYear.AllowedTaps, 1600);
  EXPECT_EQ(newYear.DateEndEvent, 1547510400);
  EXPECT_EQ(newYear.OpenedElements.size(), 8u);
}

TEST(SaveDataJson, UnknownKeysAndLegacyDatesAreIgnored) {
  const auto save = engine::json::from_string<SaveData>(R"({
    "SaveCount": 12,
    "LastSave": "0001-01-01T00:00:00",
    "SomethingNew": {"a": [1, 2]},
    "ResourcesData": {"DoubleCoinsTimeLeft": "00:00:00", "Diamonds": 40, "Hats": null},
    "PlanetsData": {"PlanetsList": [{"IdPlanet": 1, "Extra": true}]}
  })");
  EXPECT_EQ(save.SaveCount, 12u);
  EXPECT_EQ(save.ResourcesData.Diamonds, 40u);
  EXPECT_EQ(save.PlanetsData.PlanetsList.at(0)->IdPlanet, 1);

  // Unknown keys are not carried along either: once such a save is written again, they are gone.
  const auto dom = engine::json::to_dom(save);
  EXPECT_FALSE(dom.contains("LastSave"));
  EXPECT_FALSE(dom.contains("SomethingNew"));
  EXPECT_FALSE(dom["ResourcesData"].contains("DoubleCoinsTimeLeft"));
}

TEST(SaveDataJson, AValueOfTheWrongKindRefusesTheWholeText) {
  // Diamonds is unsigned, so converting -1 quietly would give the player 2^64 - 1 of them.
  EXPECT_THROW(engine::json::from_string<SaveData>(R"({"ResourcesData": {"Diamonds": -1}})"), engine::JsonError);
  EXPECT_THROW(engine::json::from_string<SaveData>(R"({"PlanetsData": {"PlanetsList": {}}})"), engine::JsonError);
}

}  // namespace
