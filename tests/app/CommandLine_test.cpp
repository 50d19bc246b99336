/*
 * Checks the command line at three depths. The parser is called directly and its fields compared;
 * then whole runs go through run_app inside the test process, where log listeners, captured stderr
 * and leftover engine state can be examined; last, the built executable is forked and judged by
 * exit code alone. In these tests 0 is a good run, 1 a screenshot that could not be written, and 2
 * a command line or input script that was refused. Tests that silence the log's echo turn it back
 * on before they end.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunApp.h"
#include "app/startup/MainGameController.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/render/Image.h"
#include "engine/sdl/SdlImageCodec.h"
#include "support/TempFolder.h"

namespace {

// Puts the program name in front, as argv[0], so that callers list just the options.
app::CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "glimmora");
  return app::parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, GoodLinesFillTheLaunchOptions) {
  // Values come both as a separate word and after "=", and two of them contain spaces. The seed is
  // 2^64 - 1, the largest a 64-bit unsigned number holds, so parsing it through a signed or
  // floating type would fail here.
  auto cli = parse({"--headless", "--data-dir", "/tmp/g data", "--config=cfg.json", "--run-for", "2.5", "--seed",
                    "18446744073709551615", "--screenshot", "out dir/shot.png", "--input=taps.txt",
                    "--notification-key", "Moneybox"});
  ASSERT_TRUE(cli.ok) << cli.error;
  EXPECT_TRUE(cli.options.headless);
  EXPECT_EQ(cli.options.data_dir, "/tmp/g data");
  EXPECT_EQ(cli.options.config_file, "cfg.json");
  EXPECT_EQ(cli.options.run_for, 2.5);
  EXPECT_EQ(cli.options.seed, 18446744073709551615ull);
  EXPECT_EQ(cli.screenshot, "out dir/shot.png");
  EXPECT_EQ(cli.input_script, "taps.txt");
  EXPECT_EQ(cli.notification_key, "Moneybox");

  auto empty = parse({});
  ASSERT_TRUE(empty.ok);
  EXPECT_FALSE(empty.options.headless);
  EXPECT_FALSE(empty.options.run_for.has_value());
  EXPECT_FALSE(empty.options.seed.has_value());
  EXPECT_TRUE(empty.screenshot.empty());
  EXPECT_TRUE(empty.input_script.empty());
  EXPECT_TRUE(empty.notification_key.empty()) << "not started from a notice";
  EXPECT_TRUE(parse({"--help"}).help);
}

TEST(CommandLine, BadLinesAreRefusedWithAReason) {
  // Besides unknown words and missing values, the rows cover numbers that a lenient parser would
  // let through: "2s" has a tail after the number, "inf" is a number to strtod, and the twenty
  // nines exceed 2^64 - 1. An empty value counts as missing, and a plain switch such as --headless
  // takes none.
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"},          {"headless"},
      {"--run-for"},        {"--run-for", "soon"},
      {"--run-for", "-1"},  {"--run-for", "2s"},
      {"--run-for", "inf"}, {"--seed", "-3"},
      {"--seed", "1.5"},    {"--seed", "99999999999999999999"},
      {"--data-dir"},       {"--config="},
      {"--headless=yes"},   {"--screenshot"},
      {"--screenshot="},    {"--input"},
      {"--input", ""},      {"--notification-key"},
  };
  for (const auto& args : bad) {
    auto cli = parse(args);
    EXPECT_FALSE(cli.ok) << args.front();
    EXPECT_FALSE(cli.error.empty());
  }
}

int run(std::vector<const char*> args) {
  args.insert(args.begin(), "glimmora");
  return app::run_app(static_cast<int>(args.size()), args.data());
}

TEST(RunApp, HeadlessRunForLeavesCleanlyAndBadOptionsExitTwo) {
  engine::Log::set_echo(false);
  std::vector<std::string> lines;
  auto token = engine::Log::add_listener(
      [&](engine::LogLevel, const std::string& m, const std::string&) { lines.push_back(m); });
  // The run lets the game's state go as it ends, so the board's last start-up step is caught as it goes by.
  bool boardStarted = false;
  MainGameController::StartStepEvent.add([&](const std::string& step) {
    if (step == "CreaturePackController") boardStarted = true;
  });
  EXPECT_EQ(run({"--headless", "--run-for", "2", "--seed", "7"}), 0);
  engine::Log::remove_listener(token);
  engine::Log::set_echo(true);
  EXPECT_TRUE(boardStarted) << "the game reached its main scene";
  EXPECT_FALSE(MainGameController::IsGameActive()) << "the run let the game's state go";
  EXPECT_EQ(engine::LaunchOptions::current().seed, 7u);
  // The run shares this process with the tests after it, so objects still in the world or an
  // application still current would leak into them.
  EXPECT_EQ(engine::World::instance().object_count(), 0u);
  EXPECT_EQ(engine::Application::current(), nullptr);

  EXPECT_EQ(run({"--run-for", "x"}), 2);
}

// Creates the file just when there is text to put in it. Without text it merely answers a free
// path, which callers leave missing or turn into a folder, a fifo or a screenshot's target.
std::filesystem::path temp_file(const TempFolder& folder, const std::string& name, const std::string& text = {}) {
  auto path = folder / name;
  if (!text.empty()) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }
  return path;
}

// Whatever the file given as the input script is, the run stops before anything runs, with exit 2 and a message
// that names the file. Messages quote words of the file, cut short and with no raw control bytes.
TEST(RunApp, BadInputScriptsExitTwoNamingTheFileBeforeAnythingRuns) {
  engine::Log::set_echo(false);
  std::vector<std::string> lines;
  auto token = engine::Log::add_listener(
      [&](engine::LogLevel, const std::string& m, const std::string&) { lines.push_back(m); });
  TempFolder temp("glimmora-cli");
  auto bad = temp_file(temp, "bad-input.txt", "# taps\n0.5 tap 10 20\n0.7 tapp 30 40\n");
  auto missing = temp_file(temp, "missing-input.txt");
  auto folder = temp_file(temp, "input-folder");
  std::filesystem::create_directory(folder);
  auto fifo = temp_file(temp, "input-fifo");
  // Nobody ever writes to this fifo, so a plain blocking open for reading would hang the test. The
  // run has to see what kind of file it is first.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto huge = temp_file(temp, "input-huge.txt");
  {
    std::FILE* f = std::fopen(huge.c_str(), "w");
    std::fclose(f);
    std::filesystem::resize_file(huge, engine::InputScript::max_file_bytes + 1);  // sparse: no disk used
  }
  // An escape sequence and a bell inside the word test the quoting of control bytes, and the
  // 100000 letters after them test the cutting.
  auto noisy = temp_file(temp, "input-noisy.txt", "0.5 \x1b]0;owned\x07tap" + std::string(100000, 'x') + " 1 2\n");
  struct Case {
    std::filesystem::path script;
    const char* expected;
  };
  const Case cases[] = {
      {bad, "line 3: unknown event 'tapp'"},
      {missing, "cannot read the input script: No such file"},
      {folder, "cannot read the input script: not a regular file"},
      {"/dev/zero", "cannot read the input script: not a regular file"},
      {fifo, "cannot read the input script: not a regular file"},
      {huge, "cannot read the input script: larger than"},
      {noisy, "line 1: unknown event '\\x1b]0;owned\\x07tapxxx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.string());
    std::string path = c.script.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--headless", "--run-for", "1", "--input", path.c_str()}), 2);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("glimmora: " + path + ": "), std::string::npos) << err;
    EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    EXPECT_LT(err.size(), 400u) << "a quoted word is cut short";
    // The last character is left out because a closing newline is itself below 0x20.
    for (char ch : err.substr(0, err.size() - 1))
      EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "a raw control byte in: " << err;
  }
  engine::Log::remove_listener(token);
  engine::Log::set_echo(true);
  // The listener stayed on through all the cases, so this one search covers every run above.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Start loading 'Loading' scene"), lines.end()) << "the game ran";
}

TEST(RunApp, HeadlessScreenshotIsWrittenAfterTheRunAndAnUnwritableOneFails) {
  engine::Log::set_echo(false);
  TempFolder temp("glimmora-cli");
  auto shot = temp_file(temp, "run-shot.png");
  auto script = temp_file(temp, "run-input.txt", "0.1 tap 270 480\n0.2 focus off\n0.3 focus on\n");
  std::string shot_path = shot.string(), script_path = script.string();
  EXPECT_EQ(run({"--headless", "--run-for", "0.5", "--screenshot", shot_path.c_str(), "--input", script_path.c_str()}),
            0);
  auto image = engine::SdlImageCodec::load_png(shot_path);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 540);
  EXPECT_EQ(image->height(), 960);
  // Without a length the run is the one frame shot.
  std::filesystem::remove(shot);
  // The first picture was removed, so a file found here can only come from this run.
  EXPECT_EQ(run({"--headless", "--screenshot", shot_path.c_str()}), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));

  testing::internal::CaptureStderr();
  // The line itself is good and the game runs; the failure comes at the writing, hence exit 1 and
  // not the 2 of a refused line.
  EXPECT_EQ(run({"--headless", "--run-for", "0.1", "--screenshot", "/nonexistent-dir/shot.png"}), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("screenshot"), std::string::npos);
  engine::Log::set_echo(true);
  EXPECT_EQ(engine::Application::current(), nullptr);
}

// The built executable itself, found next to the tests folder.
TEST(RunApp, BuiltExecutableExitCodes) {
  // Drops the test program's name and then its folder: /build/tests/app_tests leads to
  // /build/glimmora.
  auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "glimmora";
  if (!std::filesystem::exists(exe)) GTEST_SKIP() << "not built: " << exe;
  auto status_of = [&](std::vector<const char*> args) {
    std::string path = exe.string();
    args.insert(args.begin(), path.c_str());
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_WRONLY);
      // The child's output goes to /dev/null to keep the game's log out of the test's. If execv
      // fails, _exit ends the child without running the exit handlers it copied from the test
      // process, and 127 matches neither expected code.
      dup2(null, 1);
      dup2(null, 2);
      execv(path.c_str(), const_cast<char* const*>(args.data()));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A run ended by a signal gives -1, so a crash cannot pass for either expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(status_of({"--headless", "--run-for", "2"}), 0);
  EXPECT_EQ(status_of({"--frobnicate"}), 2);
}

}  // namespace
