#include <ctime>
#include <fstream>

#include "GameRun.h"
#include "core/save/SaveController.h"

// The report scene of a headless run: nothing opens the mail, so the report is saved under the real local date.
namespace gamerun {
namespace {

class HeadlessReportRunTest : public GameRunTest {
 protected:
  HeadlessReportRunTest() : GameRunTest("headless-report") {}
};

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &tm);
  return text;
}

TEST_F(HeadlessReportRunTest, ASentReportIsSavedUnderTodaysDateAndNothingClaimsTheMailOpened) {
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0) << "a first game and its save";
  // A save the game cannot read: the next start shows the report scene.
  engine::Platform::set_data_folder(folder);
  engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
  ASSERT_TRUE(SaveController::SavePrefText("Data", "{\"SaveCount\": \"seven\"}"));
  engine::Preferences::flush();
  engine::Preferences::set_store(nullptr);
  engine::Platform::reset();

  // The scene's "Send report" button.
  std::ofstream(folder / "taps.txt") << "3.0 tap 270 410\n";
  const std::string before = LocalDate();
  const GameRun run = RunGame(folder, 5, {}, {"--input", (folder / "taps.txt").string()});
  const std::string after = LocalDate();
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_EQ(Count(run.log, "a headless run opens nothing: a mailto link of"), 1u) << run.log;
  std::vector<std::string> reports;
  for (const auto& entry : fs::directory_iterator(folder / "reports")) reports.push_back(entry.path().filename());
  ASSERT_EQ(reports.size(), 1u) << run.log;
  EXPECT_TRUE(reports[0].starts_with("report-" + before + "-") || reports[0].starts_with("report-" + after + "-"))
      << reports[0];
  EXPECT_EQ(Count(run.log, "REPORT: saved as '" + (folder / "reports" / reports[0]).string() + "'"), 1u) << run.log;
}

}  // namespace
}  // namespace gamerun
