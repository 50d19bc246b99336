/*
 * Runs the game's start headless, from the consent scene to the main scene, and checks where it
 * ends up and what it leaves behind. The shared fixture registers the scenes and listens for each
 * one loaded; when the loading scene appears it also records every line of the percent counter.
 * Tests prepare stored records, settings or listeners first, then boot and step the game until a
 * scene is active. They cover the normal order, the hold at 50 percent, a forced update,
 * unreadable saves and a failure during initialisation. The counter's arithmetic is also tested by
 * itself, without a boot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/startup/GameScenes.h"
#include "app/startup/LoadingCounter.h"
#include "app/startup/ReportSceneScript.h"
#include "app/startup/SceneLoading.h"
#include "core/GameTestSupport.h"
#include "core/PlayerData.h"
#include "core/data/SaveData.h"
#include "core/save/SaveController.h"
#include "economy/Balance.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"
#include "kit/popups/MustUpdatePopup.h"
#include "kit/popups/PopupSystem.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Collects what happens during a start: the scene names in the order they load and, from the
// loading scene on, the counter's texts. Tests may add their own listeners or records as long as
// they do so before the boot.
class StartupTest : public gametest::GameTest {
 protected:
  StartupTest() {
    // A plain new board: the first minutes have their own tests.
    engine::Config::instance().set_builtin(FirstMinutesSetting, "off");
    RegisterGameScenes();
    // Subscribing at the moment the loading scene is announced, before its script's first step, is
    // what lets the opening 0% line be recorded. Other scenes have no SceneLoading object, hence
    // the early return.
    engine::SceneManager::scene_loaded().add([this](const std::string& name) {
      scenesLoaded.push_back(name);
      if (name != GameSceneNames::Loading) return;
      auto* loading = engine::GameObject::find("SceneLoading")->get_component<SceneLoading>();
      loading->Counter().TextChangedEvent.add([this](const std::string& text) { counterTexts.push_back(text); });
    });
  }

  bool Reached(const char* scene) { return engine::SceneManager::active_scene_name() == scene; }
  // Boots and runs until `scene` is active (or ten game seconds passed).
  bool StartUntil(const char* scene) {
    // The limit of 600 frames is ten game seconds at 60 a second; a false result means the scene
    // was not reached in that time.
    app.boot(FirstSceneName());
    return app.run_until([&] { return Reached(scene); }, 600);
  }

  std::vector<std::string> counterTexts;
};

std::string Line(int percent) { return Localizator::Translate("loading") + std::to_string(percent) + "%"; }
// Reverses Line: the translated prefix is cut off and stoi stops at the percent sign, so a line
// ending in "50%" gives 50.
int PercentOf(const std::string& line) { return std::stoi(line.substr(Localizator::Translate("loading").size())); }

TEST_F(StartupTest, HeadlessStartRunsTheScenesInOrderWithTheirLogLines) {
  ASSERT_TRUE(StartUntil(GameSceneNames::Main));
  EXPECT_THAT(scenesLoaded, ElementsAre("Consent", "Init", "Loading", "Main"));
  EXPECT_TRUE(PlayerData::IsInited());

  std::vector<std::string> steps;
  // Keeps just the lines that mark a step; rfind with position 0 tests for a prefix. Other log
  // lines may come and go without breaking the order checked below.
  for (auto& line : log.lines())
    if (line.text == "Start loading 'Loading' scene" || line.text == "ContinueLoading" ||
        line.text.rfind("LOADING: ", 0) == 0 || line.text.rfind("scene '", 0) == 0)
      steps.push_back(line.text);
  EXPECT_THAT(steps,
              ElementsAre("scene 'Consent' loaded", "LOADING: Creating TimeController", "LOADING: CurrencyConverter",
                          "LOADING: RemoteSettingsInitializer", "LOADING: BackPressHandler", "scene 'Init' loaded",
                          "LOADING: SocialServicesInitializer", "LOADING: ResourcesManager",
                          "Start loading 'Loading' scene", "scene 'Loading' loaded", "LOADING: season managers",
                          "ContinueLoading", "LOADING: PopupSystem", "LOADING: planet 0 resources"));
  // The main scene quiets the log before the engine tells it loaded.
  EXPECT_TRUE(log.with("scene 'Main' loaded").empty());
  // The list above compares texts alone, so the level of this line is checked separately.
  for (auto& line : log.lines()) {
    if (line.text == "ContinueLoading") {
      EXPECT_EQ(line.level, engine::LogLevel::Warning);
    }
  }
}

TEST_F(StartupTest, CounterShowsZeroThenExactlyFiftyWhenAssetsAreLoadedThenHundred) {
  ASSERT_TRUE(StartUntil(GameSceneNames::Main));
  ASSERT_GE(counterTexts.size(), 3u);
  EXPECT_EQ(counterTexts.front(), Line(0));
  EXPECT_EQ(counterTexts.back(), Line(100));
  // Only the presence of 50 is asked for here; that the counter neither falls nor passes 50 while
  // assets load is checked in the test that holds it there.
  EXPECT_NE(std::find(counterTexts.begin(), counterTexts.end(), Line(50)), counterTexts.end());
}

TEST_F(StartupTest, TheLoadingWidgetShowsTheCurrentLine) {
  ASSERT_TRUE(StartUntil(GameSceneNames::Loading));
  // One step lets the loading script start and fill its label; before that the widget and the
  // counter need not agree.
  app.step();
  auto* loading = engine::GameObject::find("SceneLoading")->get_component<SceneLoading>();
  ASSERT_TRUE(loading->loadingText);
  EXPECT_EQ(loading->loadingText->get_text(), loading->Counter().Text());
  EXPECT_EQ(loading->Counter().Text(), counterTexts.back());
}

TEST_F(StartupTest, CounterHoldsAtFiftyWhileAssetsLoadLongerThanTheFirstHalf) {
  // An open group makes the assets count as still loading, until the matching EndLoadingGroup
  // further down. It is opened before the boot so the counter cannot get past its first half.
  ResourcesManager::BeginLoadingGroup();
  app.boot(FirstSceneName());
  ASSERT_TRUE(app.run_until([&] { return Reached(GameSceneNames::Loading); }, 600));
  app.run_seconds(10);  // far longer than the first half's countdown
  EXPECT_TRUE(Reached(GameSceneNames::Loading));
  ASSERT_FALSE(counterTexts.empty());
  EXPECT_EQ(counterTexts.back(), Line(50));
  // It climbed to 50 and never past it.
  int last = -1;
  for (auto& text : counterTexts) {
    int p = PercentOf(text);
    EXPECT_GE(p, last);
    EXPECT_LE(p, 50);
    last = p;
  }
  // The number of texts so far is also the index of the next one, so counterTexts[shown] below is
  // the first text after the group is released. It is 50 again: the second half starts from where
  // the first one stopped and does not jump.
  std::size_t shown = counterTexts.size();
  ResourcesManager::EndLoadingGroup();
  ASSERT_TRUE(app.run_until([&] { return Reached(GameSceneNames::Main); }, 600));
  EXPECT_EQ(counterTexts[shown], Line(50));
  EXPECT_EQ(counterTexts.back(), Line(100));
}

// The percent is the part of the countdown already gone: with a length of 200 and 195 left, 5 /
// 200 is 2.5%. Halves go to the even neighbour, so 2.5 gives 2 while 3.5 and 4.5 both give 4;
// rounding halves up would give 3, 4 and 5.
TEST(LoadingCounterTest, PercentRoundsHalvesToEven) {
  struct Case {
    float fake, timer;
    int percent;
  } cases[] = {
      {200, 195, 2},  // 2.5
      {200, 193, 4},  // 3.5
      {200, 191, 4},  // 4.5
      {100, 100, 0},  // start
      {2, 1, 50},     // half
      {2, 0, 100},    // end
      {3, 2, 33},     // 33.33
      {3, 1, 67},     // 66.67
  };
  for (auto& c : cases) EXPECT_EQ(LoadingCounter::Percent(c.fake, c.timer), c.percent) << c.fake << " " << c.timer;
}

TEST(LoadingCounterTest, RefreshClampsANegativeTimerAndShowsTheTranslatedLine) {
  LoadingCounter counter(2);
  // Half a second past the end of a two second countdown would come out as 2.5 / 2, or 125%; the
  // timer is put back to 0 first, which gives 100.
  counter.timer = -0.5f;
  EXPECT_EQ(counter.Refresh(), Line(100));
  EXPECT_EQ(counter.timer, 0);
  // A length of zero has no share to compute, so the constructor refuses it.
  EXPECT_THROW(LoadingCounter(0), std::logic_error);
}

// One pair of versions and whether the player must update before playing.
struct UpdateCase {
  const char* installed;
  const char* setting;  // null: the remote setting is absent
  bool forced;
};

class ForcedUpdateTest : public StartupTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(ForcedUpdateTest, ComparesTheVersionTextsCharacterByCharacter) {
  const UpdateCase& c = GetParam();
  engine::Config::instance().load_text(std::string(R"({"appVersion":")") + c.installed + "\"}");
  // Leaving the settings untouched is a case of its own: without a version to compare with, the
  // game must start normally.
  if (c.setting)
    engine::RemoteSettings::instance().apply(std::string(R"({"androidVersionUpdate":")") + c.setting + "\"}");

  app.boot(FirstSceneName());
  // The result is ignored on purpose, since a forced update never reaches the main scene and the
  // run simply ends at its limit. The branches below check where it stopped.
  app.run_until([&] { return Reached(GameSceneNames::Main); }, 600);
  if (c.forced) {
    EXPECT_TRUE(Reached(GameSceneNames::Loading));
    ASSERT_NE(PopupSystem::Instance(), nullptr);
    EXPECT_NE(PopupSystem::Instance()->GetActivePopup<MustUpdatePopup>(), nullptr);
    EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 1);
    // The update stops the start before the player's data is even created, so an outdated game has
    // not touched the save.
    EXPECT_FALSE(PlayerData::HasInstance());
    EXPECT_FALSE(PlayerData::IsInited());
  } else {
    EXPECT_TRUE(Reached(GameSceneNames::Main));
    EXPECT_EQ(PopupSystem::Instance()->GetAmountActivePopups(), 0);
    EXPECT_TRUE(PlayerData::IsInited());
  }
}

// The texts are compared as strings, not as numbers. "1.9.0" against "1.10.0" is decided at the
// third character, where '9' is above '1', so no update is forced; "2.0" against "10.0" goes the
// same way. "1.4.2" is a prefix of "1.4.20" and so counts as smaller, which forces one, and "1.5"
// wins at '5' over '4'. Equal texts do not force.
INSTANTIATE_TEST_SUITE_P(Versions, ForcedUpdateTest,
                         ::testing::Values(UpdateCase{"1.4.2", nullptr, false}, UpdateCase{"1.4.2", "0", false},
                                           UpdateCase{"1.9.0", "1.10.0", false}, UpdateCase{"1.4.2", "1.4.20", true},
                                           UpdateCase{"1.4.2", "1.4.2", false}, UpdateCase{"1.4.2", "1.5", true},
                                           UpdateCase{"2.0", "10.0", false}));

// A stored "Data" the game cannot read.
class CorruptSaveTest : public StartupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CorruptSaveTest, GoesToReportSceneAndLeavesTheStoredRecordAsItWas) {
  const std::string stored = GetParam();
  SaveController::SavePrefText("Data", stored);

  ASSERT_TRUE(StartUntil(GameSceneNames::Report));
  app.run_seconds(5);  // whatever the old scene had started has had its chance
  // Going to the background is a moment when games commonly save, so the record must survive that
  // too.
  app.go_background();
  app.run_frames(3);

  EXPECT_TRUE(Reached(GameSceneNames::Report));
  EXPECT_THAT(scenesLoaded, ElementsAre("Consent", "Init", "Loading", "Report Scene"));
  // The damaged record may be all that is left of the player's progress, so it has to stay exactly
  // as stored, not be replaced by a fresh one.
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), stored);
  EXPECT_FALSE(SPlayerPrefs::HasKey("PlayersHistoryData"));
  EXPECT_FALSE(PlayerData::IsInited());
  EXPECT_TRUE(PlayerData::HasFailed());

  // Message, a blank and the stack trace, as one error line.
  std::vector<std::string> errors;
  for (auto& line : log.lines())
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors.front(), HasSubstr(ReportController::ReportedError() + " "));
  EXPECT_GT(errors.front().size(), ReportController::ReportedError().size() + 1);

  // The player reads the game's words; the failure's own text is for the log and the report.
  auto* report = engine::GameObject::find("ReportSceneScript")->get_component<ReportSceneScript>();
  EXPECT_EQ(report->ShownText(), Localizator::Translate(ReportSceneScript::MessageKey));
  ASSERT_TRUE(report->messageText);
  EXPECT_EQ(report->messageText->get_text(), report->ShownText());
  ASSERT_TRUE(report->titleText);
  EXPECT_EQ(report->titleText->get_text(), Localizator::Translate(ReportSceneScript::TitleKey));
  // Searching for an empty text always succeeds at position 0, so the check makes sense only when
  // there is an error text.
  if (!ReportController::ReportedError().empty()) {
    EXPECT_EQ(report->ShownText().find(ReportController::ReportedError()), std::string::npos);
  }

  // Even a save asked for directly must do nothing once the loading has failed.
  PlayerData::Save(true);
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), stored);
}

// The records fail in different ways: text that is not JSON, a word where a number belongs, JSON
// cut off in the middle, and JSON that parses but holds a negative amount.
INSTANTIATE_TEST_SUITE_P(Records, CorruptSaveTest,
                         ::testing::Values("{not json", "", R"({"SaveCount":"seven"})",
                                           R"({"version":6,"PlanetsData":)", R"({"ResourcesData":{"Diamonds":-3}})"));

TEST_F(StartupTest, AFailureWhileInitialisingThePlayerDataWinsOverTheMainScene) {
  // A listener that throws fails the guarded part of Init after the wrappers are made.
  PlayerData::PlayerDataInitedEvent().add([] { throw std::runtime_error("listener broke"); });
  ASSERT_TRUE(StartUntil(GameSceneNames::Report));
  app.run_seconds(5);
  EXPECT_TRUE(Reached(GameSceneNames::Report));
  EXPECT_THAT(scenesLoaded, ElementsAre("Consent", "Init", "Loading", "Report Scene"));
  // Unlike with an unreadable record, the instance exists here, because the failure comes after it
  // was made. The failure must still block saving.
  EXPECT_TRUE(PlayerData::HasInstance());
  EXPECT_EQ(ReportController::ReportedError(), "listener broke");
  PlayerData::Save(true);
  // This start had no stored record, so the key's absence shows that the save above wrote nothing.
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
}

TEST_F(StartupTest, TheMainSceneStartsWithTheIncomeOfTheSavedField) {
  SaveData save;
  save.StatisticData.IsAchievementWasCleared = true;
  auto planet = save.PlanetsData.CreateNewPlanetItem(0, TypeRace::Simple, false);
  // Three equal creatures with id 4, so the expected income is three times that of one.
  for (int i = 0; i < 3; ++i) planet->PlanetResourceData.Cretures.push_back(std::make_shared<CreatureItem>(4, 0));
  // Creatures 0 to 4 were opened on the way to those creatures (a creature shown opens every id up to its own).
  auto& opened = planet->PlanetProgressData.OpenedRegions.front()->OpenedCreatures;
  while (opened.size() < 5) opened.push_back(std::make_shared<OpenedCreatureInfo>());
  SaveController::SavePrefText("Data", engine::json::to_string(save));
  int calculations = 0;
  // Subscribes once the main scene has loaded, so calculations made earlier, while the save was
  // read, are not counted.
  engine::SceneManager::scene_loaded().add([&](const std::string& name) {
    if (name == GameSceneNames::Main)
      PlayerData::DataResources->CoinsPerSecond().CoinsPerSecondChangedEvent.add([&] { ++calculations; });
  });

  ASSERT_TRUE(StartUntil(GameSceneNames::Main));
  app.run_frames(2);
  EXPECT_EQ(calculations, 1) << "once, when the main scene starts";
  const ::CoinsPerSecond& income = PlayerData::DataResources->CoinsPerSecond();
  // The sum is rounded up, not each creature: an income of 1.2 would give ceil(3.6) = 4, while
  // rounding one by one would give 6.
  const double expected = std::ceil(3 * Balance::GetCreatureIncome(0, 4));
  // With an income of zero the comparisons below would pass even if nothing had been calculated.
  ASSERT_GT(expected, 0);
  EXPECT_EQ(income[0], expected);
  EXPECT_EQ(income.GetCoinsPerSecondInPlanetWithoutBonus(0), expected);
}

TEST_F(StartupTest, ASecondInitializeMainGameDataDoesNothing) {
  ASSERT_TRUE(StartUntil(GameSceneNames::Loading));
  app.step();  // the loading scene's start ran
  auto* loading = engine::GameObject::find("SceneLoading")->get_component<SceneLoading>();
  std::size_t continued = log.with("ContinueLoading").size();
  // The scene's own start has already made the first call, so the call below is the second, and
  // the count must stay at one.
  ASSERT_EQ(continued, 1u);
  loading->InitializeMainGameData();
  EXPECT_EQ(log.with("ContinueLoading").size(), continued);
}

}  // namespace
