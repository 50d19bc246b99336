// The share sheet's stand-in: the picture saved as a PNG under the data folder, the sheet over the game, and the
// scripted answers with their seconds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/Config.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/Platform.h"
#include "kit/share/ShareController.h"
#include "platform/LocalShareSheet.h"
#include "platform/ShareDialog.h"
#include "support/TempFolder.h"

namespace {

using platform::LocalShareSheet;
using platform::ShareDialog;

// The app to step, the log to search and the data folder come from the base fixture. The helpers
// here set the script, share a picture and move the loop's time on.
class LocalShareSheetTest : public gametest::GameTest {
 protected:
  // The outcomes go into the JSON as they are, so a quote or a backslash in them would spoil the
  // setting.
  static void Script(const std::string& outcomes) {
    engine::Config::instance().load_text(R"({"ShareScript": ")" + outcomes + R"("})", "test settings");
  }
  static engine::Texture Picture() { return engine::Texture::from_image(engine::Image(8, 8, {10, 200, 30, 255})); }
  // Shares a picture and answers what the sheet said, and when (in seconds of the loop).
  void Share(std::vector<std::pair<ShareResultCode, double>>& answers) {
    // The callback keeps a reference to the caller's list and to this fixture, so both must
    // outlive the share. The time it records counts from `started`, which the test has to set just
    // before it shares.
    LocalShareSheet::instance().ShareTexture(Picture(), "subject", "text", [this, &answers](ShareResultCode result) {
      answers.emplace_back(result, engine::Time::realtime_since_startup() - started);
    });
  }
  void RunFor(double seconds) {
    // The last step may carry the clock a little past the end, so the tests leave margins around
    // the times they check.
    const double end = engine::Time::realtime_since_startup() + seconds;
    while (engine::Time::realtime_since_startup() < end) app.step(0.05f);
  }
  std::vector<std::filesystem::path> Saved() const {
    std::vector<std::filesystem::path> out;
    std::error_code error;
    // With the error code passed in, a folder that doesn't exist gives an empty list instead of an
    // exception. The order of the files is not defined.
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "shares", error)) out.push_back(entry);
    return out;
  }

  double started = 0;
};

TEST_F(LocalShareSheetTest, ThePictureIsSavedAndTheScriptAnswersInTurnAfterItsSeconds) {
  // Commas and spaces both part the entries. "shared" has no number and is expected after 1
  // second, while "cancelled 2.5" carries its own wait. "maybe" is no outcome and is left for the
  // fourth share.
  Script("shared, cancelled 2.5 failed 0.5 maybe");
  std::vector<std::pair<ShareResultCode, double>> answers;
  const std::vector<std::pair<ShareResultCode, double>> expected = {
      {ShareResultCode::Success, 1}, {ShareResultCode::Cancel, 2.5}, {ShareResultCode::Fail, 0.5}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto [result, seconds] = expected[i];
    started = engine::Time::realtime_since_startup();
    Share(answers);
    ASSERT_TRUE(ShareDialog::IsOpen());
    // For "cancelled 2.5" this runs 2.3 seconds with no new answer, then 0.4 more to about 2.7, by
    // which time the cancel must have come, within 0.15 of 2.5.
    RunFor(seconds - 0.2);
    // The answers of the earlier rounds stay in the list, so round i must still hold i of them
    // here.
    EXPECT_EQ(answers.size(), i) << "not before its seconds";
    RunFor(0.4);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().first, result);
    EXPECT_NEAR(answers.back().second, seconds, 0.15);
    EXPECT_FALSE(ShareDialog::IsOpen());
  }
  EXPECT_EQ(answers.size(), 3u);
  // An unknown word leaves that share to the player, as a share after the script's end is.
  Share(answers);
  // Twice the longest wait in the script, so a late scripted answer would have shown up by now.
  RunFor(5);
  EXPECT_TRUE(ShareDialog::IsOpen());
  EXPECT_EQ(log.with("unknown outcome \"maybe\"").size(), 1u);
  // Answering by hand calls the callback before this returns, so the fourth answer is counted
  // without another step.
  ShareDialog::Current()->Answer(ShareResultCode::Success);
  EXPECT_EQ(answers.size(), 4u);

  const std::vector<std::filesystem::path> saved = Saved();
  // No exact count is asked for: the name holds the time down to the second, as the link test
  // below spells out.
  ASSERT_FALSE(saved.empty());
  for (const std::filesystem::path& file : saved) {
    EXPECT_TRUE(file.filename().string().starts_with("s_")) << file;
    EXPECT_EQ(file.extension(), ".png");
    EXPECT_EQ(file.filename().string().find_first_of(" /:"), std::string::npos);
    std::ifstream in(file, std::ios::binary);
    // Zeroed first, so a file shorter than four bytes fails the comparison instead of comparing
    // stray memory.
    char magic[4] = {};
    in.read(magic, 4);
    // A PNG opens with a byte that is not text, followed by these three letters, hence the skip of
    // one.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  }
}

TEST_F(LocalShareSheetTest, APictureThatCannotBeWrittenAnswersFailAtOnce) {
  std::filesystem::create_directories(dataFolder);
  // A plain file takes the folder's name, so no folder can be made there and no picture opened
  // beneath it. The temporary stream closes at the end of the statement, before the share.
  std::ofstream(dataFolder / "shares") << "a file where the folder should be";
  std::optional<ShareResultCode> answer;
  LocalShareSheet::instance().ShareTexture(Picture(), "subject", "text", [&](ShareResultCode r) { answer = r; });
  // No step has run since the call, so the failure must have been reported from inside it. An
  // answer that never came would leave the optional empty and unequal.
  EXPECT_EQ(answer, ShareResultCode::Fail);
  EXPECT_FALSE(ShareDialog::IsOpen());
  EXPECT_FALSE(log.with("could not be written").empty());
}

// A symbolic link planted where the picture goes, at its scratch name or its own: the picture is made anew beside
// it and renamed in, the owner's alone, and the file the link points to is left as it was.
TEST_F(LocalShareSheetTest, ALinkWhereThePictureGoesIsNeverWrittenThrough) {
  namespace fs = std::filesystem;
  auto backend = std::make_unique<engine::HeadlessPlatformBackend>();
  // The picture's name comes from the local time, so a fixed clock lets the test know the path
  // beforehand: 7 March 2026, 09:05:04 becomes s_03_07_2026_09_05_04, month first.
  backend->set_local_now({.year = 2026, .month = 3, .day = 7, .hour = 9, .minute = 5, .second = 4});
  engine::Platform::set_backend(std::move(backend));
  const fs::path picture = dataFolder / "shares" / "s_03_07_2026_09_05_04.png";
  for (const char* planted : {".tmp", ""}) {
    SCOPED_TRACE(std::string("a link at the picture's name") + planted);
    // Clears the last round's picture and links; a link is removed itself, without touching what
    // it points to.
    fs::remove_all(dataFolder / "shares");
    fs::create_directories(dataFolder / "shares");
    const fs::path target = dataFolder / "someone-else's";
    std::ofstream(target, std::ios::trunc) << "kept";
    fs::path link = picture;
    // Appends to the file name itself, where `/=` would have made a new path part.
    link += planted;
    fs::create_symlink(target, link);

    std::optional<ShareResultCode> answer;
    LocalShareSheet::instance().ShareTexture(Picture(), "subject", "text", [&](ShareResultCode r) { answer = r; });
    ASSERT_TRUE(ShareDialog::IsOpen()) << "the picture was saved";
    ShareDialog::Current()->Answer(ShareResultCode::Cancel);

    EXPECT_EQ(TempFolder::read(target), "kept");
    EXPECT_FALSE(fs::is_symlink(picture));
    // Asks about the link itself, since a plain `exists` would follow it and miss one whose target
    // is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(picture) += ".tmp"))) << "no scratch file left";
    EXPECT_EQ(TempFolder::read(picture).substr(1, 3), "PNG");
    // An exact match, so a single bit for the group or for others fails it.
    EXPECT_EQ(fs::status(picture).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
  engine::Platform::set_backend(nullptr);
}

TEST_F(LocalShareSheetTest, AShareOfATextTakesTheScriptsNextOutcome) {
  Script("cancelled 0.5");
  std::optional<ShareResultCode> answer;
  LocalShareSheet::instance().ShareText("Join me", "https://example.com/invite",
                                        [&](ShareResultCode r) { answer = r; });
  ASSERT_TRUE(ShareDialog::IsOpen());
  RunFor(0.7);
  EXPECT_EQ(answer, ShareResultCode::Cancel);
  EXPECT_TRUE(Saved().empty()) << "no picture to save";
}

TEST_F(LocalShareSheetTest, ThePlainShareHandsTextFileAndTypeToTheSameSheet) {
  auto* controller = engine::GameObject::create("Share")->add_component<Qorvexa::ShareController>();
  controller->ShareWithTexture("look", Picture());
  // The call only queues the share; the sheet opens during the step that follows.
  EXPECT_FALSE(ShareDialog::IsOpen()) << "at the end of the frame";
  app.step(0.05f);
  ASSERT_TRUE(ShareDialog::IsOpen());
  ASSERT_EQ(Saved().size(), 1u);
  const std::string path = Saved()[0].string();
  EXPECT_EQ(log.with("File " + path + " exists: True").size(), 1u);
  // Closes the first sheet, so the open one checked at the end can only belong to the second
  // share.
  ShareDialog::Current()->Answer(ShareResultCode::Cancel);

  // A path with no file behind it is logged as missing, yet the sheet still opens.
  controller->ShareWithPath("gone", (dataFolder / "missing.png").string(), "image/png");
  app.step(0.05f);
  EXPECT_EQ(log.with("exists: False").size(), 1u);
  EXPECT_EQ(log.with("ShareWithPath: " + (dataFolder / "missing.png").string() + ", gone").size(), 1u);
  EXPECT_TRUE(ShareDialog::IsOpen());
}

}  // namespace
