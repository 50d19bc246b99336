/*
 * Checks the static Platform services against a headless backend: system language, device id, data
 * folder, links, quitting and the fixed facts. The language tests call plain functions with tables
 * of input and expected result. The fixture tests steer the backend or plant files in a temporary
 * folder, then ask Platform and look at both the answer and what is left on disk. Platform, Config
 * and Preferences keep their state between calls, so a new run is imitated with Platform::reset,
 * and the fixture puts the shared state back after each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "support/AsPlainUser.h"
#include "support/TempFolder.h"

using namespace engine;

// Gives each test a fresh headless backend and a temporary folder, and undoes the global settings
// that the tests make.
class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::set_echo(false);
    auto backend = std::make_unique<HeadlessPlatformBackend>();
    // The pointer is taken before the backend is moved into Platform, which owns it from then on.
    // Tests use it to set the environment and to read back what was opened.
    headless_ = backend.get();
    Platform::set_backend(std::move(backend));
    Platform::reset();
  }
  void TearDown() override {
    Platform::reset();
    // Replaces the backend that headless_ points to, so that pointer must not be used after this.
    Platform::set_backend(std::make_unique<HeadlessPlatformBackend>());
    Config::instance().clear();
    // A check set by a test refers to local variables of its body, which are gone by now, so it
    // must not stay behind for a later test.
    Platform::set_records_check(nullptr);
    Preferences::set_store(nullptr);
    Log::set_echo(true);
  }

  HeadlessPlatformBackend* headless_ = nullptr;
  TempFolder folder_;
};

// Pins the numeric values, so inserting or reordering a language fails here. Each value must also
// survive the trip to its name and back.
TEST(SystemLanguage, OrderIsFixedWithUnknownLast) {
  EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::SerboCroatian), 31);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
  for (int i = 0; i < system_language_count; ++i) {
    auto language = static_cast<SystemLanguage>(i);
    EXPECT_EQ(system_language_from_name(to_string(language)), language) << i;
  }
  EXPECT_EQ(system_language_from_name("english"), SystemLanguage::Unknown);  // names are exact
  // A number outside the enum still gets a name instead of reading past the end of a table.
  EXPECT_EQ(to_string(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST(SystemLanguage, LocaleNamesMapToLanguages) {
  // Letter case does not matter, and the encoding and modifier after the language are ignored. For
  // Chinese the region picks the script, as CN gives Simplified and TW gives Traditional, but a
  // script that is spelled out wins: zh-Hant-CN is Traditional despite CN. C and POSIX count as
  // English, while an empty or unknown name gives Unknown.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"en_US.UTF-8", SystemLanguage::English},
      {"de_DE", SystemLanguage::German},
      {"pt_BR.UTF-8", SystemLanguage::Portuguese},
      {"fr", SystemLanguage::French},
      {"FR_fr", SystemLanguage::French},
      {"es-419", SystemLanguage::Spanish},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"nn_NO", SystemLanguage::Norwegian},
      {"sr_RS.UTF-8@latin", SystemLanguage::SerboCroatian},
      {"hr_HR", SystemLanguage::SerboCroatian},
      {"he_IL", SystemLanguage::Hebrew},
      {"iw_IL", SystemLanguage::Hebrew},
      {"in_ID", SystemLanguage::Indonesian},
      {"uk_UA.KOI8-U", SystemLanguage::Ukrainian},
      {"zh", SystemLanguage::Chinese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},
      {"C", SystemLanguage::English},
      {"C.UTF-8", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
      {"eo", SystemLanguage::Unknown},
      {"english", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(language_from_locale(locale), language) << '"' << locale << '"';
  }
}

TEST(SystemLanguage, EnvironmentVariablesInTheirOrder) {
  using Env = std::map<std::string, std::string>;
  // The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. With LANG=it_IT, LC_MESSAGES=pl_PL and
  // LC_ALL=ja_JP the answer is Japanese, and Polish once LC_ALL is gone.
  const std::pair<Env, SystemLanguage> cases[] = {
      {{}, SystemLanguage::Unknown},
      {{{"LANG", "it_IT.UTF-8"}}, SystemLanguage::Italian},
      {{{"LANG", "it_IT"}, {"LC_MESSAGES", "pl_PL"}}, SystemLanguage::Polish},
      {{{"LANG", "it_IT"}, {"LC_MESSAGES", "pl_PL"}, {"LC_ALL", "ja_JP"}}, SystemLanguage::Japanese},
      {{{"LANG", "it_IT"}, {"LC_ALL", "ja_JP"}, {"LANGUAGE", "ko"}}, SystemLanguage::Korean},
      // LANGUAGE is a list: the first entry we know wins, else the next variable.
      {{{"LANGUAGE", "eo:ru_RU:en"}}, SystemLanguage::Russian},
      {{{"LANGUAGE", "eo:xx"}, {"LANG", "fi_FI"}}, SystemLanguage::Finnish},
      // Set but empty does not count.
      {{{"LC_ALL", ""}, {"LANG", "tr_TR"}}, SystemLanguage::Turkish},
      {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", ""}}, SystemLanguage::Unknown},
      // A set variable we cannot read is the user's choice: Unknown, not LANG.
      {{{"LC_ALL", "xx_YY"}, {"LANG", "de_DE"}}, SystemLanguage::Unknown},
  };
  for (const auto& [env, language] : cases) {
    // Answers like getenv: null for a variable that is not set, which keeps it apart from one set
    // to an empty string. The returned pointer belongs to the map entry, which outlives the call.
    auto lookup = [&env](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    std::string described;
    for (const auto& [k, v] : env) described += k + "=" + v + " ";
    EXPECT_EQ(language_from_environment(lookup), language) << described;
  }
}

TEST_F(PlatformTest, DeviceIdIsMadeOnceAndKept) {
  Platform::set_data_folder(folder_ / "data");
  std::string id = Platform::device_id();
  // An id is 32 lowercase hexadecimal digits; the file holds the same digits and a newline.
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(Platform::device_id(), id);
  EXPECT_EQ(TempFolder::read(folder_ / "data" / "device-id"), id + "\n");

  // A new run reads the same id back.
  Platform::reset();
  Platform::set_data_folder(folder_ / "data");
  EXPECT_EQ(Platform::device_id(), id);

  // Another installation gets another id.
  Platform::set_data_folder(folder_ / "other");
  // There is no reset here: changing the folder is enough for the id to be looked up again, not
  // answered from the one already known.
  EXPECT_NE(Platform::device_id(), id);
}

TEST_F(PlatformTest, DeviceIdFileThatIsNotAnIdIsReplaced) {
  // Two of these have the right length of 32 and fail on their characters alone: one uses capital
  // letters, the other starts with zz.
  for (const char* content : {"", "short", "0123456789ABCDEF0123456789ABCDEF", "zz23456789abcdef0123456789abcdef"}) {
    SCOPED_TRACE(content);
    Platform::reset();
    Platform::set_data_folder(folder_.path());
    TempFolder::write(folder_ / "device-id", content);
    std::string id = Platform::device_id();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_NE(id, content);
    EXPECT_EQ(TempFolder::read(folder_ / "device-id"), id + "\n");
  }
  // A hand-written valid id (with a trailing newline or not) is used as it is.
  Platform::reset();
  Platform::set_data_folder(folder_.path());
  // Written after the folder is set and before the id is asked for, so the id has to come from
  // this content and not from the one the loop left in the file.
  TempFolder::write(folder_ / "device-id", "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(Platform::device_id(), "0123456789abcdef0123456789abcdef");
}

// Every stored key name is made from the id, so an id file that is there but cannot be read is an error that
// names it, on every call, and is never replaced: a new id would orphan the player's save.
TEST_F(PlatformTest, ADeviceIdFileThatCannotBeReadIsAnErrorAndIsKept) {
  std::vector<std::string> errors;
  auto token = Log::add_listener([&](LogLevel level, const std::string& m, const std::string&) {
    if (level == LogLevel::Error) errors.push_back(m);
  });
  Platform::set_data_folder(folder_.path());
  // A folder in the file's place cannot be read as a file by anyone, root included, so this half
  // needs no change of user.
  std::filesystem::create_directory(folder_ / "device-id");
  for (int call = 0; call < 3; ++call) {
    try {
      Platform::device_id();
      ADD_FAILURE() << "an id was made";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find((folder_ / "device-id").string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
    }
  }
  Log::remove_listener(token);
  // All three calls throw, but the error goes to the log a single time.
  EXPECT_EQ(errors.size(), 1u) << "logged once";
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "device-id"));
  // A leftover temporary file would mean that writing a new id had been started.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "device-id.tmp"));

  // No right to read it: the same, as a user that is not root.
  std::filesystem::remove(folder_ / "device-id");
  const std::string id = "0123456789abcdef0123456789abcdef\n";
  TempFolder::write(folder_ / "device-id", id);
  // Root may read a file whatever its mode, so the check has to run as another user. The returned
  // code tells which step went wrong: 10 for chmod, 11 when an id was made, 12 for an error with
  // another text, and 0 when all is as expected.
  int code = support::AsPlainUser(folder_.path(), [&] {
    if (chmod((folder_ / "device-id").c_str(), 0) != 0) return 10;
    Log::set_echo(false);
    Platform::reset();
    Platform::set_data_folder(folder_.path());
    try {
      Platform::device_id();
      return 11;
    } catch (const std::runtime_error& e) {
      return std::string(e.what()).find("Permission denied") != std::string::npos ? 0 : 12;
    }
  });
  EXPECT_EQ(code, 0);
  // Gives the right to read back, so that the content can be compared below.
  chmod((folder_ / "device-id").c_str(), 0600);
  EXPECT_EQ(TempFolder::read(folder_ / "device-id"), id);
}

// Beside records made from the id, a missing id or one that is not an id is an error like an unreadable one: the
// file stays as it is and no id is made, on every call. Without records it is a first start.
TEST_F(PlatformTest, NoIdBesideRecordsIsAnErrorAndNothingIsWritten) {
  struct Case {
    const char* name;
    const char* content;  // null: no file
  };
  for (const Case& c : {Case{"missing", nullptr}, Case{"empty", ""}, Case{"garbage", "not an id\n"}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    if (c.content) TempFolder::write(folder / "device-id", c.content);
    // Both are captured by reference: the test turns records off later without setting a new
    // check, and asked counts how often Platform calls it.
    bool records = true;
    int asked = 0;
    Platform::reset();
    Platform::set_data_folder(folder.path());
    Platform::set_records_check([&] {
      ++asked;
      return records;
    });
    for (int call = 0; call < 2; ++call) {
      try {
        Platform::device_id();
        ADD_FAILURE() << "an id was made";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find((folder / "device-id").string()), std::string::npos) << e.what();
      }
    }
    // Two calls to device_id ask once, so records that come or go during a run do not change the
    // outcome.
    EXPECT_EQ(asked, 1) << "the answer holds for the run";
    EXPECT_EQ(std::filesystem::exists(folder / "device-id"), c.content != nullptr);
    if (c.content) {
      EXPECT_EQ(TempFolder::read(folder / "device-id"), c.content);
    }
    // Counting the folder's entries also catches stray files under other names: one entry if an id
    // file was planted, none otherwise.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), c.content ? 1 : 0);

    // No records: the next start makes the id.
    records = false;
    // The refusal lasts for the run, so a reset is needed before the changed answer can count.
    Platform::reset();
    Platform::set_data_folder(folder.path());
    const std::string id = Platform::device_id();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(TempFolder::read(folder / "device-id"), id + "\n");
  }
}

// Goes from the weakest source to the strongest, leaving the earlier ones set, so each step also
// shows that the new source wins over those before it.
TEST_F(PlatformTest, DataFolderFromOptionThenXdgThenHome) {
  headless_->set_environment("HOME", (folder_ / "home").string());
  EXPECT_EQ(Platform::data_folder(), folder_ / "home" / ".local" / "share" / "glimmora");
  EXPECT_TRUE(std::filesystem::is_directory(Platform::data_folder()));

  Platform::reset();
  // A relative path is not accepted here, so the folder under HOME is used as if the variable were
  // not set.
  headless_->set_environment("XDG_DATA_HOME", "relative/ignored");
  EXPECT_EQ(Platform::data_folder(), folder_ / "home" / ".local" / "share" / "glimmora");

  Platform::reset();
  headless_->set_environment("XDG_DATA_HOME", (folder_ / "xdg").string());
  EXPECT_EQ(Platform::data_folder(), folder_ / "xdg" / "glimmora");

  LaunchOptions options;
  options.data_dir = (folder_ / "given").string();
  Platform::configure(options);
  // The folder from the option is used as given, without the glimmora part that is added to the
  // other two.
  EXPECT_EQ(Platform::data_folder(), folder_ / "given");
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "given"));
}

TEST_F(PlatformTest, OpensOnlyWebAndMailLinks) {
  // The scheme must be http, https or mailto in either letter case, with something after it: a
  // host for web links, an address for mail. Blanks and control characters are refused anywhere,
  // even in front, while escaped ones such as %20 and %0A pass.
  const std::pair<const char*, bool> cases[] = {
      {"https://play.example.com/store/apps/details?id=com.vontaro.glimmora", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"mailto:support@example.com?subject=Hi%20there&body=a%0Ab", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"-oProxyCommand=evil", false},
      {"https://", false},
      {"https:///path", false},
      {"mailto:", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nsecond", false},
      {"mailto:a@b.c\x7f", false},
      {"", false},
      {" https://example.com", false},
  };
  std::vector<std::string> expected;
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(Platform::open_url(url), allowed) << url;
    if (allowed) expected.push_back(url);
  }
  // The backend saw the allowed links in their order and none of the refused ones, so a refusal
  // happens before anything is launched.
  EXPECT_EQ(headless_->opened_urls(), expected);

  // An allowed link still gives false when the backend cannot launch it.
  headless_->set_launch_succeeds(false);
  EXPECT_FALSE(Platform::open_url("https://example.com"));
}

TEST_F(PlatformTest, QuitWritesPreferencesThenCallsTheHandler) {
  auto store = std::make_unique<MemoryPreferenceStore>();
  // Kept because the store moves into Preferences on the next line, while the test still has to
  // make its flush fail.
  auto* raw = store.get();
  Preferences::set_store(std::move(store));
  raw->set_fail_flush(true);  // a failed write must not stop the quit
  int calls = 0;
  Platform::set_quit_handler([&] { ++calls; });
  EXPECT_FALSE(Platform::quit_requested());
  Platform::quit();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Platform::quit_requested());
}

TEST_F(PlatformTest, FixedFactsAndTheConfiguredVersion) {
  // With no version configured there is a default; the loaded text replaces it without a reset.
  EXPECT_EQ(Platform::app_version(), "1.0.0");
  ASSERT_TRUE(Config::instance().load_text(R"({"appVersion": "1.4.23"})"));
  EXPECT_EQ(Platform::app_version(), "1.4.23");
  EXPECT_EQ(Platform::package_id(), "com.vontaro.glimmora");
  EXPECT_EQ(Platform::platform_name(), "Desktop");

  headless_->set_system_language(SystemLanguage::Thai);
  EXPECT_EQ(Platform::system_language(), SystemLanguage::Thai);
  // A leap day just before midnight, which has to come back with all its fields unchanged.
  LocalDateTime when{2024, 2, 29, 23, 59, 58, 500, 120};
  headless_->set_local_now(when);
  EXPECT_EQ(Platform::local_now(), when);
  // Looks for one line of the report, so other lines can change without breaking the test.
  EXPECT_NE(Platform::system_info().find("operatingSystem: Headless\n"), std::string::npos);
}
