#include "core/save/SPlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include "core/save/SaveTestSupport.h"
#include "support/CommaLocale.h"
#include "engine/services/Config.h"
#include "engine/services/FilePreferenceStore.h"
#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/Preferences.h"

namespace {

using savetest::DeviceA;
using savetest::DeviceB;

class SPlayerPrefsTest : public savetest::SaveTest {};

struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

// Computed once with `openssl md5`, `iconv -t UTF-16LE` and `openssl enc -des-cbc`, independently of this code.
TEST_F(SPlayerPrefsTest, KeyNamesMatchKnownDigestsAndOnlyThemDependOnTheDevice) {
  struct Case {
    const char* device;
    const char* key;
    const char* stored;
  } cases[] = {
      {DeviceA, "Data", "bb2597a769a48b81fd766852aec4c215"},
      {DeviceA, "IsJson", "a24406aabcb7b13239e1a6ca32f3fd9d"},
      {DeviceB, "Data", "5de87a6b875200a0f22ed96702752e2e"},
  };
  for (const Case& c : cases) {
    UseDevice(c.device);
    EXPECT_EQ(SPlayerPrefs::GetEncryptKey(c.key), c.stored) << c.key;
    EXPECT_EQ(SPlayerPrefs::GetEncryptKey(c.key), c.stored) << "stable";
  }

  // The value cipher is the same on both devices, so only the name moves.
  UseDevice(DeviceA);
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "text"));
  std::string stored = engine::Preferences::get_string("bb2597a769a48b81fd766852aec4c215");
  UseDevice(DeviceB);
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  EXPECT_EQ(SPlayerPrefs::GetString("Data", "none"), "none");
  EXPECT_EQ(SPlayerPrefs::Decrypt(stored), "text");
}

TEST_F(SPlayerPrefsTest, TheValueCipherMatchesKnownAnswers) {
  struct Case {
    const char* text;
    const char* encrypted;
  } cases[] = {
      {"", "PmZk6VeYSTU="},  // a whole block of padding
      {"True", "rmlbDnT6cSMNgbH0NdHqFQ=="},
      {"x\xF0\x9D\x84\x9E", "LR4iFKq64+o="},  // a surrogate pair
      {"{\"a\":1,\"txt\":\"Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC\"}",
       "2FtqUhFokhtotd4UafYRBsj6BQq767yRBXQlFOgOqtDnk4pyVJ4Ck3e4kdbkjuv+"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SPlayerPrefs::Encrypt(c.text), c.encrypted) << c.text;
    EXPECT_EQ(SPlayerPrefs::Decrypt(c.encrypted), c.text) << c.text;
  }
}

TEST_F(SPlayerPrefsTest, TheSecretKeyAndIvAreSettings) {
  engine::Config::instance().load_text(
      R"({"SecretKey": "other.secret.", "Key": "0123456789abcdef", "InitializationVector": "1234567890abcdef"})");
  EXPECT_EQ(SPlayerPrefs::GetEncryptKey("Data"), "e1d2fc409426198ea9eb2f68d7b981db");
  EXPECT_EQ(SPlayerPrefs::Encrypt("True"), "5myZXYL7+U+6VULKeOMdgA==");

  // A broken setting falls back to the built-in value rather than losing saves.
  engine::Config::instance().load_text(R"({"Key": "short", "InitializationVector": 12})");
  for (int save = 0; save < 5; ++save) EXPECT_EQ(SPlayerPrefs::Encrypt("True"), "rmlbDnT6cSMNgbH0NdHqFQ==");
  // Read at every save, logged once.
  EXPECT_THAT(log.with("\"Key\""), ::testing::SizeIs(1));
  EXPECT_THAT(log.with("\"InitializationVector\""), ::testing::SizeIs(1));
  for (const auto& line : log.lines()) EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr("short")));
}

TEST_F(SPlayerPrefsTest, DecryptRejectsMalformedInput) {
  const char* bad[] = {
      "not base64!",
      "",
      "AAAA",                     // 3 bytes: not whole blocks
      "PmZk6VeYSTY=",             // a changed cipher block: the padding breaks
      "rmlbDnT6cSMNgbH0NdHqFQ=",  // broken padding of the Base64
  };
  for (const char* text : bad) EXPECT_THROW(SPlayerPrefs::Decrypt(text), std::runtime_error) << text;
}

TEST_F(SPlayerPrefsTest, TypedValuesRoundTripAndFallBackToTheirDefaults) {
  ASSERT_TRUE(SPlayerPrefs::SetBool("b", true));
  EXPECT_EQ(SPlayerPrefs::GetString("b"), "True");
  EXPECT_TRUE(SPlayerPrefs::GetBool("b", false));
  SPlayerPrefs::SetBool("b", false);
  EXPECT_EQ(SPlayerPrefs::GetString("b"), "False");

  SPlayerPrefs::SetInt("i", -42);
  EXPECT_EQ(SPlayerPrefs::GetString("i"), "-42");
  EXPECT_EQ(SPlayerPrefs::GetInt("i", 7), -42);
  EXPECT_EQ(SPlayerPrefs::GetInt("absent", 7), 7);

  // Whatever the locale says, "." is the separator: both the C locale and the C++ global one write ',' here.
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const bool commaC = testsupport::UseCommaCLocale();
  SPlayerPrefs::SetFloat("f", 0.3f);
  const std::string text = SPlayerPrefs::GetString("f");
  const float back = SPlayerPrefs::GetFloat("f", 1);
  SPlayerPrefs::SetString("f", "2.5");
  const float written = SPlayerPrefs::GetFloat("f", 1);
  std::setlocale(LC_ALL, saved.c_str());
  std::locale::global(savedGlobal);
  EXPECT_TRUE(commaC) << "no C locale with a ',' decimal mark could be made; only the C++ one was tested";
  EXPECT_EQ(text, "0.3");
  EXPECT_EQ(back, 0.3f);
  EXPECT_EQ(written, 2.5f);

  struct Text {
    const char* stored;
    int32_t asInt;  // default 7
    float asFloat;  // default 1
    bool asBool;    // default false
  } texts[] = {
      {"12", 12, 12, false},      {" 12 ", 12, 12, false},
      {"+3", 3, 3, false},        {"true", 7, 1, true},
      {" TRUE ", 7, 1, true},     {"1.5", 7, 1.5f, false},
      {"1E+10", 7, 1e10f, false}, {"2147483648", 7, 2147483648.f, false},
      {"abc", 7, 1, false},       {"1,5", 7, 1, false},
      {"", 7, 1, false},
  };
  for (const Text& t : texts) {
    SPlayerPrefs::SetString("t", t.stored);
    EXPECT_EQ(SPlayerPrefs::GetInt("t", 7), t.asInt) << t.stored;
    EXPECT_EQ(SPlayerPrefs::GetFloat("t", 1), t.asFloat) << t.stored;
    EXPECT_EQ(SPlayerPrefs::GetBool("t", false), t.asBool) << t.stored;
  }

  // A value that does not decrypt gives every getter its default.
  engine::Preferences::set_string(SPlayerPrefs::GetEncryptKey("broken"), "garbage");
  EXPECT_EQ(SPlayerPrefs::GetString("broken", "d"), "d");
  EXPECT_EQ(SPlayerPrefs::GetInt("broken", 7), 7);
  EXPECT_TRUE(SPlayerPrefs::GetBool("broken", true));
}

TEST_F(SPlayerPrefsTest, FloatTextsHaveAtMostSevenSignificantDigits) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.3f, "0.3"}, {1.0f, "1"}, {-2.5f, "-2.5"}, {1.0f / 3, "0.3333333"}, {123456789.f, "1.234568e+08"}};
  for (const Case& c : cases) EXPECT_EQ(SPlayerPrefs::FloatToText(c.value), c.text);
}

TEST_F(SPlayerPrefsTest, DeleteAllAlsoRemovesPlainKeys) {
  SPlayerPrefs::SetString("Data", "x");
  engine::Preferences::set_string("localizatorForceLanguage", "German");
  SPlayerPrefs::DeleteKey("Data");
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  EXPECT_TRUE(engine::Preferences::has_key("localizatorForceLanguage"));
  SPlayerPrefs::SetString("Data", "x");
  SPlayerPrefs::DeleteAll();
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
  EXPECT_FALSE(engine::Preferences::has_key("localizatorForceLanguage"));
}

TEST_F(SPlayerPrefsTest, AFailedWriteIsLoggedReportedAndKeepsThePreviousValue) {
  auto store = std::make_unique<engine::MemoryPreferenceStore>();
  auto* memory = store.get();
  engine::Preferences::set_store(std::move(store));
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "old"));
  ASSERT_TRUE(SPlayerPrefs::SetString("Other", "kept"));

  memory->set_fail_flush(true);
  EXPECT_FALSE(SPlayerPrefs::SetString("Data", "new"));
  EXPECT_FALSE(SPlayerPrefs::SetString("Fresh", "new"));
  memory->set_fail_flush(false);
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), "old");
  EXPECT_FALSE(SPlayerPrefs::HasKey("Fresh"));
  EXPECT_EQ(SPlayerPrefs::GetString("Other"), "kept");
  // The same failure twice is logged once and counted; the count is logged when writing works again.
  EXPECT_EQ(log.with("SAVES: preference not written").size(), 1u);
  EXPECT_TRUE(SPlayerPrefs::SetString("Data", "newer"));
  EXPECT_THAT(log.with("SAVES: preference writes: working again"),
              ::testing::ElementsAre(::testing::HasSubstr("came back 1 more time")));

  // A store that is full refuses the value itself.
  engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>(64));
  EXPECT_FALSE(SPlayerPrefs::SetString("Data", std::string(100, 'x')));
  EXPECT_FALSE(SPlayerPrefs::HasKey("Data"));
}

// An unchanged value is neither encrypted nor written again, but only while the store really holds what was
// written: a value changed behind the cipher's back, a deleted key, a new store or new cipher settings all make
// the next set write again.
TEST_F(SPlayerPrefsTest, RepeatedValuesAreWrittenAgainOnlyWhenTheStoreNoLongerHoldsThem) {
  auto store = std::make_unique<engine::MemoryPreferenceStore>();
  auto* memory = store.get();
  engine::Preferences::set_store(std::move(store));
  const std::string name = SPlayerPrefs::GetEncryptKey("Data");
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "same"));
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "same"));
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), "same");

  memory->set_string(name, SPlayerPrefs::Encrypt("other"));
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "same"));
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), "same");

  SPlayerPrefs::DeleteKey("Data");
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "same"));
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), "same");

  engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "same"));
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), "same");

  engine::Config::instance().load_text(R"({"Key": "0123456789abcdef", "InitializationVector": "1234567890abcdef"})");
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "same"));
  EXPECT_EQ(engine::Preferences::get_string(name), SPlayerPrefs::Encrypt("same"));
  EXPECT_EQ(SPlayerPrefs::GetString("Data"), "same");

  // A repeated value still flushes, and reports a store that cannot be written.
  auto failing = std::make_unique<engine::MemoryPreferenceStore>();
  auto* failingStore = failing.get();
  engine::Preferences::set_store(std::move(failing));
  ASSERT_TRUE(SPlayerPrefs::SetString("Data", "same"));
  failingStore->set_fail_flush(true);
  EXPECT_FALSE(SPlayerPrefs::SetString("Data", "same"));
}

// Long texts with every kind of code point go through the one-pass conversion and come back whole.
TEST_F(SPlayerPrefsTest, LongMixedTextsRoundTrip) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += i % 7 ? "{\"k\":12.5}," : "\xC3\xBC\xE2\x82\xAC\xF0\x9D\x84\x9E";
  for (size_t cut : {text.size(), text.size() - 1, text.size() - 5}) {
    std::string part = text.substr(0, cut);
    EXPECT_EQ(SPlayerPrefs::Decrypt(SPlayerPrefs::Encrypt(part)), part) << cut;
  }
  // Ill-formed UTF-8 becomes one replacement character per bad byte.
  EXPECT_EQ(SPlayerPrefs::Decrypt(SPlayerPrefs::Encrypt("a\xFF\xC3"
                                                        "b")),
            "a\xEF\xBF\xBD\xEF\xBF\xBD"
            "b");
}

}  // namespace

namespace {

// The file store under the cipher: a write that fails leaves the files as they were, and the next start reads the
// values from before the failure.
TEST_F(SPlayerPrefsTest, AFailedFileWriteIsReportedAndTheFilesKeepThePreviousValues) {
  struct Case {
    const char* name;
    bool full;  // else the disk refuses every write of the spare file
  };
  const Case cases[] = {{"the disk refuses the write", false}, {"the store is full", true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = dataFolder / ("prefs-" + std::to_string(++n));
    auto owned = std::make_unique<engine::FilePreferenceStore>(folder, 1000);
    auto* store = owned.get();
    engine::Preferences::set_store(std::move(owned));
    ASSERT_TRUE(SPlayerPrefs::SetString("Data", "old"));
    ASSERT_TRUE(SPlayerPrefs::SetString("Other", "kept"));
    if (!c.full) {
      store->set_step_hook([](engine::FilePreferenceStore::FlushStep step) {
        return step == engine::FilePreferenceStore::FlushStep::WriteSpare ? ENOSPC : 0;
      });
    }
    const std::string value = c.full ? std::string(1000, 'n') : "new";
    const size_t logged = log.with("SAVES: preference not written").size();

    EXPECT_FALSE(SPlayerPrefs::SetString("Data", value));
    EXPECT_FALSE(SPlayerPrefs::SetString("Fresh", value));
    EXPECT_EQ(log.with("SAVES: preference not written").size(), logged + 1) << "one failure, logged once";
    EXPECT_EQ(SPlayerPrefs::GetString("Data"), "old");
    EXPECT_FALSE(SPlayerPrefs::HasKey("Fresh"));

    // Closed with the write still refused, so no later flush papers over what the failure left.
    engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
    engine::Preferences::set_store(std::make_unique<engine::FilePreferenceStore>(folder));
    EXPECT_EQ(SPlayerPrefs::GetString("Data"), "old");
    EXPECT_EQ(SPlayerPrefs::GetString("Other"), "kept");
    EXPECT_FALSE(SPlayerPrefs::HasKey("Fresh"));
  }
  engine::Preferences::set_store(std::make_unique<engine::MemoryPreferenceStore>());
}

}  // namespace
