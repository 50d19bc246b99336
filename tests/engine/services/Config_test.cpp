#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// Collects log lines so tests can check what was (and was not) logged.
class LogCapture {
 public:
  LogCapture() {
    Log::set_echo(false);
    token_ = Log::add_listener([this](LogLevel level, const std::string& message, const std::string&) {
      lines.push_back({level, message});
    });
  }
  ~LogCapture() {
    Log::remove_listener(token_);
    Log::set_echo(true);
  }
  bool any(LogLevel level) const {
    for (const auto& l : lines)
      if (l.level == level) return true;
    return false;
  }
  bool mentions(const std::string& text) const {
    for (const auto& l : lines)
      if (l.message.find(text) != std::string::npos) return true;
    return false;
  }

  struct Line {
    LogLevel level;
    std::string message;
  };
  std::vector<Line> lines;

 private:
  Log::ListenerToken token_;
};

}  // namespace

TEST(Config, ReadsTypedValuesAndDefaultsForMissingOrMistypedKeys) {
  LogCapture log;
  Config c;
  ASSERT_TRUE(c.load_text(R"({"s": "text", "i": -12, "big": 3000000000, "f": 2.5, "fi": 3, "b": true,
                              "n": null, "obj": {"x": 1}})"));
  EXPECT_EQ(c.get_string("s", "d"), "text");
  EXPECT_EQ(c.get_int("i", 0), -12);
  EXPECT_EQ(c.get_float("f", 0), 2.5f);
  EXPECT_EQ(c.get_float("fi", 0), 3.f);  // an integer is a number too
  EXPECT_TRUE(c.get_bool("b", false));

  EXPECT_EQ(c.get_string("missing", "d"), "d");
  EXPECT_EQ(c.get_int("missing", 4), 4);
  EXPECT_FALSE(log.any(LogLevel::Warning));

  EXPECT_EQ(c.get_int("big", 4), 4);  // out of 32-bit range
  EXPECT_EQ(c.get_int("f", 4), 4);
  EXPECT_EQ(c.get_string("i", "d"), "d");
  EXPECT_EQ(c.get_bool("s", false), false);
  EXPECT_EQ(c.get_float("n", 1.f), 1.f);
  EXPECT_EQ(c.get_string("obj", "d"), "d");
  EXPECT_TRUE(log.any(LogLevel::Warning));
}

TEST(Config, MissingFileMeansDefaultsWithANote) {
  LogCapture log;
  TempFolder folder;
  Config c;
  EXPECT_FALSE(c.load_file(folder / "nope.json"));
  EXPECT_FALSE(c.is_loaded());
  EXPECT_EQ(c.get_string("cipherKey", "built-in"), "built-in");
  EXPECT_TRUE(log.any(LogLevel::Info));
  EXPECT_FALSE(log.any(LogLevel::Error));
}

TEST(Config, MalformedFileIsAnErrorAndNeverLogsItsContent) {
  const char* cases[] = {
      R"({"cipherKey": "hunter2-secret", )",  // truncated
      R"(["hunter2-secret"])",                // not an object
      "hunter2-secret",                       // not JSON at all
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    LogCapture log;
    TempFolder folder;
    TempFolder::write(folder / "game.json", text);
    Config c;
    ASSERT_TRUE(c.load_text(R"({"cipherKey": "old"})"));
    EXPECT_FALSE(c.load_file(folder / "game.json"));
    EXPECT_EQ(c.get_string("cipherKey", "built-in"), "built-in");  // nothing kept from before either
    EXPECT_TRUE(log.any(LogLevel::Error));
    EXPECT_FALSE(log.mentions("hunter2"));
  }
}

TEST(Config, WrongTypeWarningNamesTheKeyNotTheValue) {
  LogCapture log;
  Config c;
  ASSERT_TRUE(c.load_text(R"({"cipherKey": 123456789})"));
  EXPECT_EQ(c.get_string("cipherKey", "built-in"), "built-in");
  EXPECT_TRUE(log.mentions("cipherKey"));
  EXPECT_FALSE(log.mentions("123456789"));
}

// A configuration that is not a small regular file (a device, a folder) is an error naming it: the game starts
// on the defaults rather than hang or run out of memory reading it.
TEST(Config, AFileThatIsNotAConfigurationIsAnErrorNamingIt) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "a-folder");
  for (std::filesystem::path path : {std::filesystem::path("/dev/zero"), folder / "a-folder"}) {
    SCOPED_TRACE(path.string());
    LogCapture log;
    Config c;
    EXPECT_FALSE(c.load_file(path));
    EXPECT_EQ(c.get_string("cipherKey", "built-in"), "built-in");
    EXPECT_TRUE(log.mentions(path.string() + ": not a regular file"));
  }
}
