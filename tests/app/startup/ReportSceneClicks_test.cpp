/*
 * Boots the whole game with a stored save it cannot read, waits for the report scene and clicks
 * its send button. StartWithSave stores the save, boots and hands back the scene's script, so each
 * test starts there and then checks the outcome: a mail link, or a report file when the link would
 * be too long or cannot be opened, and the status text the player sees. A parameterised fixture
 * shows the same scene at several window sizes in two languages and checks its wording and layout.
 * Whatever the boot depends on, such as the save, a failing launch or the language, has to be set
 * before StartWithSave boots the game.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/startup/ReportSceneScript.h"
#include "core/save/SaveController.h"
#include "engine/core/Base64.h"
#include "kit/Localizator.h"
#include "kit/localization/TranslatedFormat.h"
#include "services/ReportController.h"
#include "support/GameDriver.h"
#include "support/KeepShot.h"
#include "support/LayoutCheck.h"

namespace {

using gametest::GameDriver;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// A stored "Data" the game cannot read sends it to "Report Scene"; the player clicks "Send report" there.
class ReportSceneClicks : public ::testing::Test {
 protected:
  ReportSceneClicks() { engine::Log::set_echo(false); }
  // The echo switch is static and outlives the fixture, so it is turned back on here for the tests
  // that follow.
  ~ReportSceneClicks() override { engine::Log::set_echo(true); }

  // Lets a derived fixture choose the driver's mode and window size; the echo is silenced here too
  // because this constructor does not pass through the default one.
  explicit ReportSceneClicks(const GameDriver::Options& options) : game(options) { engine::Log::set_echo(false); }

  // The record is written before the boot because the loading reads it on the way. The wait is
  // capped and its result is not looked at: when the script object is not found the caller gets
  // null, so each test asserts on the pointer before using it.
  ReportSceneScript* StartWithSave(const std::string& data) {
    SaveController::SavePrefText("Data", data);
    game.App().boot(FirstSceneName());
    game.RunUntil([] { return engine::SceneManager::active_scene_name() == GameSceneNames::Report; }, 1200);
    game.Seconds(0.5);
    engine::GameObject* script = game.Find("ReportSceneScript");
    return script ? script->get_component<ReportSceneScript>() : nullptr;
  }

  GameDriver game;
};

TEST_F(ReportSceneClicks, SendReportOpensAMailWithTheErrorAndTheSaveAsItIsStored) {
  // The negative diamond count is what makes this well-formed JSON unreadable to the game. The
  // word "receipt" is a marker that the test later looks for in the stored bytes.
  ReportSceneScript* report = StartWithSave(R"({"ResourcesData":{"Diamonds":-3}, "secret": "receipt"})");
  ASSERT_NE(report, nullptr) << "the damaged save leads to the report scene";
  engine::GameObject* button = game.Find("SendReport");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(game.Find("SendReport/Text")->get_component<engine::Text>()->get_text(), "Send report");
  // Nothing may be opened by merely reaching the scene; without this check, the single URL counted
  // after the click could have come from the start.
  EXPECT_TRUE(game.OpenedUrls().empty());

  ASSERT_TRUE(game.Click(button));
  ASSERT_EQ(game.OpenedUrls().size(), 1u);
  const std::string& url = game.OpenedUrls().front();
  EXPECT_THAT(url, StartsWith("mailto:" + std::string(ReportController::DefaultSupportEmail) +
                              "?subject=" + ReportController::EscapeURL(ReportController::ReportSubject()) + "&body="));
  // The save goes as it is stored: its Base64 in the body is that of the encrypted records.
  const std::string stored = SaveController::GetSaveBytes();
  const std::string& bytes = stored;
  // The encoder takes unsigned bytes, so the string's characters are viewed as such without being
  // copied; `stored` must outlive the span.
  const std::string encoded = engine::base64::encode(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  // Base64 can contain '+', '/' and '=', which have meanings of their own in a URL, so the
  // expected text is escaped before it is searched for.
  EXPECT_THAT(url, HasSubstr(ReportController::EscapeURL(encoded)));
  // Finding the marker here would mean that the record was stored as plain text, and the mail
  // would then carry it readable after a simple Base64 decoding.
  EXPECT_EQ(stored.find("receipt"), std::string::npos);
  EXPECT_EQ(report->StatusText(), "Your mail app has the report ready to send.");
  EXPECT_EQ(report->statusLine->get_text(), report->StatusText());

  // A second click opens a second mail: the player may have closed the first.
  ASSERT_TRUE(game.Click(button));
  EXPECT_EQ(game.OpenedUrls().size(), 2u);
}

TEST_F(ReportSceneClicks, AReportTooBigForAMailLinkIsSavedAndThePlayerToldWhere) {
  // The word in place of a number makes the save unreadable, and the 70000 characters of padding
  // make the report too long for a link.
  const std::string big = R"({"SaveCount":"seven", "pad": ")" + std::string(70000, 'x') + "\"}";
  ReportSceneScript* report = StartWithSave(big);
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(game.Click(game.Find("SendReport")));
  EXPECT_TRUE(game.OpenedUrls().empty());
  const std::filesystem::path folder = game.DataFolder() / ReportController::ReportsFolder;
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  // Takes the first entry the folder yields, so the check counts on this report being the only one
  // there.
  const auto saved = std::filesystem::directory_iterator(folder)->path();
  std::string shown = report->StatusText();
  // The status breaks the path over several lines; with the breaks removed it can be compared with
  // the real path as one piece.
  std::erase(shown, '\n');
  EXPECT_THAT(shown, HasSubstr(saved.string())) << "the path, broken into lines at its slashes";
  EXPECT_THAT(report->StatusText(), HasSubstr(ReportController::DefaultSupportEmail));
}

TEST_F(ReportSceneClicks, AReportTheMailAppCannotOpenIsSavedAndThePlayerToldSo) {
  // Set before the boot, so the launch made by the click is the one refused.
  game.Machine().set_launch_succeeds(false);
  ReportSceneScript* report = StartWithSave(R"({"SaveCount":"seven"})");
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(game.Click(game.Find("SendReport")));
  // The driver records the URL even though the launch fails: the mail was tried first, and the
  // file is the fallback.
  EXPECT_EQ(game.OpenedUrls().size(), 1u);
  const std::filesystem::path folder = game.DataFolder() / ReportController::ReportsFolder;
  ASSERT_TRUE(std::filesystem::is_directory(folder));
  const auto saved = std::filesystem::directory_iterator(folder)->path();
  std::string shown = report->StatusText();
  // Checked before the line breaks are erased, because the expected opening itself ends in one.
  EXPECT_THAT(shown, StartsWith("Your mail app could not be opened, so the report is saved as\n"));
  std::erase(shown, '\n');
  EXPECT_THAT(shown, HasSubstr(saved.string()));
  EXPECT_THAT(report->StatusText(), HasSubstr(ReportController::DefaultSupportEmail));
}

// The scene on the screens players have, in each language: a title and the message in the game's words, the
// button and the line of how the sending went, each inside its box; the parser's text nowhere on it.
struct ReportScreen {
  engine::Vector2 size;
  Language language;
};

class ReportSceneScreens : public ReportSceneClicks, public ::testing::WithParamInterface<ReportScreen> {
 protected:
  // GetParam is already usable in the constructor, so the window gets the size of the case before
  // anything is drawn.
  ReportSceneScreens()
      : ReportSceneClicks(GameDriver::Options{GameDriver::Mode::Window, static_cast<int>(GetParam().size.x),
                                              static_cast<int>(GetParam().size.y)}) {
    // The driver exists by now but the game has not booted, so the scene's texts are made in this
    // language from the start.
    engine::Preferences::set_int(Localizator::FORCE_LANG_KEY, static_cast<int>(GetParam().language));
  }
  // The preference would otherwise force the language on later tests.
  ~ReportSceneScreens() override { engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY); }
};

TEST_P(ReportSceneScreens, TheTitleMessageAndButtonReadWholeInTheGamesWords) {
  const Language language = GetParam().language;
  ReportSceneScript* report = StartWithSave("{not json");
  ASSERT_NE(report, nullptr);
  // An empty error would be found at position 0 of every text, and the search over the canvas
  // below could not pass.
  ASSERT_FALSE(ReportController::ReportedError().empty());
  EXPECT_EQ(report->titleText->get_text(), Localizator::Translate(ReportSceneScript::TitleKey, language));
  EXPECT_EQ(report->messageText->get_text(), Localizator::Translate(ReportSceneScript::MessageKey, language));
  // The equalities above would also hold if both sides were just the key, so the shown text must
  // differ from it.
  EXPECT_NE(report->titleText->get_text(), ReportSceneScript::TitleKey) << "the table has the title";
  EXPECT_NE(report->messageText->get_text(), ReportSceneScript::MessageKey);
  EXPECT_EQ(game.Find("SendReport/Text")->get_component<engine::Text>()->get_text(),
            Localizator::Translate(ReportSceneScript::SendKey, language));
  const engine::GameObject* canvas = game.Find("ReportCanvas");
  ASSERT_NE(canvas, nullptr);
  for (engine::Text* text : canvas->get_components_in_children<engine::Text>())
    EXPECT_EQ(text->get_text().find(ReportController::ReportedError()), std::string::npos) << text->get_text();

  // The longest line of how it went: the report saved to a file, its path and the address.
  ASSERT_TRUE(game.Click(game.Find("SendReport")));
  // Replaces whatever the click left with a fixed long text, so the layout is judged on the same
  // three parts in every case, whichever way the sending went. The layout check has to come after
  // this.
  report->statusLine->set_text(
      Localizator::Translate("reportSceneSavedAs", language) +
      "\n/home/player/.local/share/glimmora/reports/\nreport-2026-12-20-18-40-12.txt\n" +
      FormatText(Localizator::Translate("reportSceneMailFile", language), {ReportController::DefaultSupportEmail}));
  const auto faults = gametest::LayoutCheck::FaultsUnder(*canvas);
  EXPECT_TRUE(faults.empty()) << gametest::LayoutCheck::Report(faults);
  // Width and language number together tell the six cases apart, as each width occurs once per
  // language.
  const std::string shot = "report-scene-" + std::to_string(static_cast<int>(GetParam().size.x)) + "-" +
                           std::to_string(static_cast<int>(language)) + ".png";
  gametest::KeepShot(game.Screenshot(), shot.c_str());
}

// All three sizes are close to 9:16, for example 506 / 900 = 0.562, so the cases vary the scale
// and the rounding rather than the shape.
INSTANTIATE_TEST_SUITE_P(
    Screens, ReportSceneScreens,
    ::testing::Values(ReportScreen{{540, 960}, Language::English}, ReportScreen{{546, 972}, Language::English},
                      ReportScreen{{506, 900}, Language::English}, ReportScreen{{540, 960}, Language::Russian},
                      ReportScreen{{546, 972}, Language::Russian}, ReportScreen{{506, 900}, Language::Russian}));

}  // namespace
