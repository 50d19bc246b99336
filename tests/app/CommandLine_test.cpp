#include <gtest/gtest.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunApp.h"
#include "engine/core/World.h"

namespace {

app::CommandLine parse(std::vector<const char*> args) {
  args.insert(args.begin(), "glimmora");
  return app::parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, GoodLinesFillTheLaunchOptions) {
  auto cli = parse({"--headless", "--data-dir", "/tmp/g data", "--config=cfg.json", "--run-for", "2.5", "--seed",
                    "18446744073709551615"});
  ASSERT_TRUE(cli.ok) << cli.error;
  EXPECT_TRUE(cli.options.headless);
  EXPECT_EQ(cli.options.data_dir, "/tmp/g data");
  EXPECT_EQ(cli.options.config_file, "cfg.json");
  EXPECT_EQ(cli.options.run_for, 2.5);
  EXPECT_EQ(cli.options.seed, 18446744073709551615ull);

  auto empty = parse({});
  ASSERT_TRUE(empty.ok);
  EXPECT_FALSE(empty.options.headless);
  EXPECT_FALSE(empty.options.run_for.has_value());
  EXPECT_FALSE(empty.options.seed.has_value());
  EXPECT_TRUE(parse({"--help"}).help);
}

TEST(CommandLine, BadLinesAreRefusedWithAReason) {
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"},        {"headless"},          {"--run-for"},        {"--run-for", "soon"},
      {"--run-for", "-1"}, {"--run-for", "2s"},   {"--run-for", "inf"}, {"--seed", "-3"},
      {"--seed", "1.5"},  {"--seed", "99999999999999999999"}, {"--data-dir"}, {"--config="},
      {"--headless=yes"},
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
  EXPECT_EQ(run({"--headless", "--run-for", "2", "--seed", "7"}), 0);
  engine::Log::remove_listener(token);
  engine::Log::set_echo(true);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Glimmora started"), lines.end());
  EXPECT_EQ(engine::LaunchOptions::current().seed, 7u);
  EXPECT_EQ(engine::World::instance().object_count(), 0u);
  EXPECT_EQ(engine::Application::current(), nullptr);

  EXPECT_EQ(run({"--run-for", "x"}), 2);
}

// The built executable itself, found next to the tests folder.
TEST(RunApp, BuiltExecutableExitCodes) {
  auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "glimmora";
  if (!std::filesystem::exists(exe)) GTEST_SKIP() << "not built: " << exe;
  auto status_of = [&](std::vector<const char*> args) {
    std::string path = exe.string();
    args.insert(args.begin(), path.c_str());
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      execv(path.c_str(), const_cast<char* const*>(args.data()));
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(status_of({"--headless", "--run-for", "2"}), 0);
  EXPECT_EQ(status_of({"--frobnicate"}), 2);
}

}  // namespace
