/*
 * Runs ExperimentsSystem::Init through version changes and checks what it does to the player's
 * version history. A table of cases seeds a history and a catalogue, calls Init once and compares
 * the entries and the actions Dummy logged; the single tests after it cover lookups, the legacy
 * upgrade system, the NewSales draw and bad input. Init is passed only the history and the save,
 * so a test has to set the app version and the catalogue before calling it. The failure tests
 * expect the history to come out as it went in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "ExperimentsTestSupport.h"
#include "core/PlayerData.h"
#include "core/save/SaveController.h"
#include "engine/resources/Resources.h"
#include "engine/services/Random.h"
#include "services/ExperimentsSystem.h"

namespace {

using namespace experimentstest;
using ExperimentsSystemScripts::Save::SaveManager;
using Names = std::vector<std::string>;

// One run of Init: the fields from appVersion to catalogue are its input, those from active on the
// expected result. The rows are initialised by position, so a field added in the middle has to be
// added to every row at the same place.
struct VersionCase {
  const char* what;
  const char* appVersion;
  // 0 makes a new install, which joins all that is in progress except Dummy; the rows with 3 gain
  // at most NewCurrencySinks.
  uint32_t saveCount;
  std::vector<VersionInfo> history;
  const char* actualVersion;
  // The state decides the fate of a name already active: InProgress carries it over, Successful
  // confirms it, and Canceled or no row at all reverts it.
  std::vector<ExperimentDBItem> catalogue;
  Names active;  // of the actual entry afterwards
  // One more than the history began with when the version changed, the same number when it did
  // not.
  std::size_t entries;
  // Differs from active only in the downgrade row: the third entry takes SpaceAndDiamond over from
  // 2.0.0, while a lookup of 1.0.0 stops at the first entry, which holds Quests.
  Names lastEntry;
  int confirms;  // of "Dummy", which says so in the log
  int reverts;
};

// Dummy stands in the rows that count actions because its log lines show which one ran. In the
// cancelled row {Dummy, Quests} meets Dummy Canceled and Quests InProgress, which leaves {Quests}
// in a second entry and one revert in the log.
const VersionCase versionCases[] = {
    {"a new install joins every experiment in progress but Dummy",
     "1.0.0",
     0,
     {},
     "",
     {Row("NewCurrencySinks", InProgress), Row("SpaceAndDiamond", InProgress), Row("Dummy", InProgress),
      Row("Quests", InProgress), Row("EpicMergeScale", Canceled), Row("LimitlessUpgrades", Successful)},
     {"NewCurrencySinks", "SpaceAndDiamond", "Quests"},
     1,
     {"NewCurrencySinks", "SpaceAndDiamond", "Quests"},
     0,
     0},
    {"a player who saved before joins only NewCurrencySinks on an update",
     "1.1.0",
     3,
     {{"1.0.0", {}}},
     "1.0.0",
     {Row("Quests", InProgress), Row("NewCurrencySinks", InProgress)},
     {"NewCurrencySinks"},
     2,
     {"NewCurrencySinks"},
     0,
     0},
    {"experiments in progress are carried over, in their order",
     "1.1.0",
     3,
     {{"1.0.0", {"Quests", "SpaceAndDiamond"}}},
     "1.0.0",
     {Row("SpaceAndDiamond", InProgress), Row("Quests", InProgress), Row("NewCurrencySinks", InProgress)},
     {"Quests", "SpaceAndDiamond", "NewCurrencySinks"},
     2,
     {"Quests", "SpaceAndDiamond", "NewCurrencySinks"},
     0,
     0},
    {"the same version again changes nothing and runs no action",
     "1.0.0",
     3,
     {{"1.0.0", {"Dummy", "Quests"}}},
     "1.0.0",
     {Row("Dummy", Canceled), Row("Quests", Successful), Row("NewCurrencySinks", InProgress)},
     {"Dummy", "Quests"},
     1,
     {"Dummy", "Quests"},
     0,
     0},
    {"a successful experiment is confirmed once and leaves",
     "1.1.0",
     3,
     {{"1.0.0", {"Dummy", "Quests"}}},
     "1.0.0",
     {Row("Dummy", Successful), Row("Quests", InProgress)},
     {"Quests"},
     2,
     {"Quests"},
     1,
     0},
    {"a cancelled experiment is reverted and dropped",
     "1.1.0",
     3,
     {{"1.0.0", {"Dummy", "Quests"}}},
     "1.0.0",
     {Row("Dummy", Canceled), Row("Quests", InProgress)},
     {"Quests"},
     2,
     {"Quests"},
     0,
     1},
    {"a name the catalogue no longer holds is reverted and dropped",
     "1.1.0",
     3,
     {{"1.0.0", {"Dummy", "Quests"}}},
     "1.0.0",
     {Row("Quests", InProgress)},
     {"Quests"},
     2,
     {"Quests"},
     0,
     1},
    {"a downgrade appends another entry of that version, but lookups keep the first",
     "1.0.0",
     3,
     {{"1.0.0", {"Quests"}}, {"2.0.0", {"SpaceAndDiamond"}}},
     "2.0.0",
     {Row("SpaceAndDiamond", InProgress), Row("Quests", InProgress)},
     {"Quests"},
     3,
     {"SpaceAndDiamond"},
     0,
     0},
};

// WithParamInterface rather than TestWithParam, because ExperimentsTest already brings in the
// ::testing::Test base.
class VersionStepTest : public ExperimentsTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionStepTest, ConfirmsRevertsCarriesOverAndEnrolsAsTheCatalogueSays) {
  const VersionCase& c = GetParam();
  UseVersion(c.appVersion);
  UseCatalogue(c.catalogue);
  // Init works on this same object, so the checks below read the result from it.
  auto history = History(c.history, c.actualVersion);

  ExperimentsSystem::Init(history, Save(c.saveCount));

  EXPECT_EQ(history->ActualVersion, c.appVersion);
  // An assertion, since back() on an empty history would be undefined.
  ASSERT_EQ(history->VersionsHistory.size(), c.entries);
  EXPECT_EQ(history->VersionsHistory.back().ActiveExperiments, c.lastEntry);
  ASSERT_NE(ExperimentsState::GetActualVersionInfo(), nullptr);
  // Goes through the lookup by version instead of back(), which is how the downgrade row tells the
  // two entries apart.
  EXPECT_EQ(ExperimentsState::GetActualVersionInfo()->ActiveExperiments, c.active);
  for (const std::string& name : c.active) EXPECT_TRUE(ExperimentsSystem::IsExperimentActive(name)) << name;
  EXPECT_EQ(Count("Dummy: I finifhed confirming!"), c.confirms);
  EXPECT_EQ(Count("Dummy: I finished reverting !"), c.reverts);
  EXPECT_EQ(Count("Dummy: I checked all conditions!"), 0) << "Dummy's condition is never asked";
  EXPECT_EQ(Count("Dummy: I complited migration!"), 0);
}

// Cases are named by their zero-based row, so a row inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Cases, VersionStepTest, ::testing::ValuesIn(versionCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// With neither a history nor a catalogue set, lookups are expected to answer "not active" and an
// empty list instead of failing.
TEST_F(ExperimentsTest, NothingActiveWithoutAnActualEntryAndNamesAreExact) {
  EXPECT_FALSE(ExperimentsSystem::IsExperimentActive("Quests"));
  EXPECT_TRUE(ExperimentsSystem::GetActiveExperimentsData().empty());

  UseCatalogue({Row("Quests", InProgress), Row("x2Clicker", InProgress)});
  // An empty history and save count 0 make a new install, so both rows are joined at once.
  ExperimentsSystem::Init(History({}, ""), Save(0));
  EXPECT_TRUE(ExperimentsSystem::IsExperimentActive("Quests"));
  EXPECT_FALSE(ExperimentsSystem::IsExperimentActive("quests"));
  // One element per active name; a name without a model has none.
  auto models = ExperimentsSystem::GetActiveExperimentsData();
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0], ExperimentsSystem::GetExperimentData<QuestsModel>("Quests"));
  // x2Clicker is active but has no model. Its place is kept as null, so whoever walks this list
  // has to check each element.
  EXPECT_EQ(models[1], nullptr);
}

// Init is not called here, so the answer has to come from the history saved in the preferences.
TEST_F(ExperimentsTest, BeforeInitTheStoredHistoryAnswers) {
  auto stored = History({{"0.9.0", {"Quests"}}}, "0.9.0");
  SaveController::SavePrefData("PlayersHistoryData", *stored);
  EXPECT_TRUE(ExperimentsSystem::IsExperimentActive("Quests"));
  EXPECT_FALSE(ExperimentsSystem::IsExperimentActive("SpaceAndDiamond"));
}

// The history entry is empty, so the revert cannot be set off by a name leaving the active list;
// the ExperimentData in the save is the only trace of the old system.
TEST_F(ExperimentsTest, TheLegacyUpgradeSystemIsRevertedOnceItsExperimentIsCancelledThoughNeverActive) {
  auto save = Save(3);
  save->ExperimentData = std::make_shared<::ExperimentData>(::ExperimentData{true});
  auto planet = std::make_shared<PlanetItem>();
  planet->PlanetProgressData.Improvements = {std::make_shared<ImprovementData>(TypeImprovement::CreatingCapsuleTime)};
  planet->PlanetProgressData.Improvements[0]->level = 250;
  save->PlanetsData.PlanetsList = {planet};

  // Still in progress: nothing happens to the levels.
  UseVersion("1.1.0");
  UseCatalogue({Row("ImprovementsBubbleAndAutoCollect", InProgress)});
  // The same history goes through both steps: 1.0.0 to 1.1.0 with the experiment in progress, then
  // 1.1.0 to 1.2.0 without it.
  auto history = History({{"1.0.0", {}}}, "1.0.0");
  ExperimentsSystem::Init(history, save);
  EXPECT_NE(save->ExperimentData, nullptr);
  EXPECT_EQ(planet->PlanetProgressData.Improvements[0]->level, 250);

  // The catalogue no longer holds it, which counts as cancelled.
  UseVersion("1.2.0");
  UseCatalogue({Row("Quests", InProgress)});
  ExperimentsSystem::Init(history, save);
  EXPECT_EQ(save->ExperimentData, nullptr);
  // The planet is shared with the save, so the lowered level shows that the revert rewrote the
  // save's own objects.
  EXPECT_EQ(planet->PlanetProgressData.Improvements[0]->level, 2);
  // Quests is in progress but not joined, because a save count of 3 is no new install.
  EXPECT_TRUE(history->VersionsHistory.back().ActiveExperiments.empty());
}

TEST_F(ExperimentsTest, NewSalesDrawsBothSalesAboutEquallyAndNeverDrawsAgain) {
  std::map<int, int> sales;
  UseCatalogue({Row("NewSales", InProgress)});
  for (int install = 0; install < 2000; ++install) {
    // A fixed seed for each install (1, 7920, 15839 and so on) gives the same split on every run.
    engine::Random::instance().seed(static_cast<uint64_t>(install) * 7919u + 1u);
    // Clears the saved experiment data, so that an install does not begin with what the one before
    // it stored.
    SaveManager::SetExperimentData({});
    UseVersion("1.0.0");
    ExperimentsSystem::Init(History({}, ""), Save(0));
    // A missing key starts at 0, so a sale of an unexpected type would add a third key and fail
    // the size check below.
    ++sales[ExperimentsSystem::GetExperimentData<NewSalesModel>("NewSales")->TypeOfSale];
  }
  // Has to come before the lookups by key, which would themselves insert a missing one.
  ASSERT_EQ(sales.size(), 2u);
  // A fair draw over 2000 installs has a standard deviation of about 22, so 100 either way is more
  // than four of them.
  EXPECT_NEAR(sales[1], 1000, 100);
  EXPECT_NEAR(sales[2], 1000, 100);

  // Enrolled already: a new version carries it over without a new draw.
  auto* model = ExperimentsSystem::GetExperimentData<NewSalesModel>("NewSales");
  const int drawn = model->TypeOfSale;
  auto history = History({{"1.0.0", {"NewSales"}}}, "1.0.0");
  // With two equally likely sales, a fresh draw at each update would match 20 times running only
  // about once in a million.
  for (int update = 1; update <= 20; ++update) {
    UseVersion("1." + std::to_string(update) + ".0");
    ExperimentsSystem::Init(history, Save(0));
    EXPECT_EQ(model->TypeOfSale, drawn);
  }
  EXPECT_EQ(history->VersionsHistory.back().ActiveExperiments, Names{"NewSales"});
}

// Bad input: nothing may change when the step cannot run whole.
TEST_F(ExperimentsTest, AnUnknownStateInTheCatalogueStopsTheStepBeforeAnythingChanges) {
  UseVersion("1.1.0");
  // Dummy is active but has no row, so a step that ran in spite of the bad state would revert it,
  // and the log count below would show that.
  UseCatalogue({Row("Quests", InProgress), Row("SpaceAndDiamond", static_cast<TypeStateOfExperiment>(7))});
  auto history = History({{"1.0.0", {"Dummy", "Quests"}}}, "1.0.0");
  // Comparing the whole history as text covers the version, the entries and their names at once.
  const std::string before = engine::json::to_string(*history);

  EXPECT_THROW(ExperimentsSystem::Init(history, Save(0)), std::out_of_range);
  EXPECT_EQ(engine::json::to_string(*history), before);
  EXPECT_EQ(Count("Dummy: I finished reverting !"), 0) << "no revert ran before the stop";
}

TEST_F(ExperimentsTest, AnUnreadableCatalogueNeverCountsAsEmpty) {
  const auto root = dataFolder / "assets";
  std::filesystem::create_directories(root / "experiments");
  // The JSON breaks off inside a string. The temporary stream closes at the end of the statement,
  // so the text is on disk before Init reads it.
  std::ofstream(root / "experiments" / "experiments_db.json") << R"({"$type": "ExperimentsDB", "data": {"AllExp)";
  const auto shipped = engine::Resources::root();
  engine::Resources::set_root(root);
  // Drops the catalogue in use, so that Init has to load the broken one from the new root.
  ExperimentsDB::SetCurrent(nullptr);
  UseVersion("1.1.0");
  auto history = History({{"1.0.0", {"Dummy"}}}, "1.0.0");

  EXPECT_THROW(ExperimentsSystem::Init(history, Save(3)), std::runtime_error);
  // EXPECT_THROW lets the test go on even when it fails, so the shipped folder is put back either
  // way.
  engine::Resources::set_root(shipped);
  EXPECT_EQ(history->VersionsHistory.size(), 1u);
  EXPECT_EQ(history->ActualVersion, "1.0.0");
  // Taken as an empty catalogue, the broken file would have reverted Dummy as a name no longer
  // held.
  EXPECT_EQ(Count("Dummy: I finished reverting !"), 0);
}

TEST_F(ExperimentsTest, AFailedStepSendsTheStartToTheReportSceneAndWritesNothing) {
  auto stored = History({{"1.0.0", {"Dummy"}}}, "1.0.0");
  SaveController::SavePrefData("PlayersHistoryData", *stored);
  const std::string storedText = *SaveController::LoadPrefText("PlayersHistoryData");
  UseVersion("1.1.0");
  UseCatalogue({Row("Dummy", static_cast<TypeStateOfExperiment>(-1))});

  PlayerData::LoadSaves();
  PlayerData::Init();
  // A forced save after the failed start; the checks below expect it to leave both the stored
  // history and the game save unwritten.
  PlayerData::Save(true);

  EXPECT_TRUE(PlayerData::HasFailed());
  EXPECT_FALSE(PlayerData::IsInited());
  EXPECT_EQ(*SaveController::LoadPrefText("PlayersHistoryData"), storedText);
  EXPECT_FALSE(SaveController::HasSaveGame("Data"));
  EXPECT_THAT(log.with("unknown state"), ::testing::Not(::testing::IsEmpty()));
}

}  // namespace

namespace {

TEST(ShippedExperimentsCatalogue, RunsTheLiveExperimentsWithKnownStates) {
  // Forgets any catalogue an earlier test put in place, so that Current() loads the shipped one.
  engine::ProcessState::reset_all();
  auto db = ExperimentsDB::Current();
  ASSERT_NE(db, nullptr);
  EXPECT_NO_THROW(db->CheckStates());
  std::vector<std::string> running;
  for (const ExperimentDBItem& item : db->GetActiveExperiments()) running.push_back(item.Name);
  // A superset, so the catalogue may run further experiments without breaking the test.
  EXPECT_THAT(running, ::testing::IsSupersetOf({"NewCurrencySinks", "SpaceAndDiamond", "Quests"}));
}

}  // namespace
