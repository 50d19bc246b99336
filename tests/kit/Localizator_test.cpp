/*
 * Tests the translation table from parsing to lookup: how a tab-separated text becomes languages
 * and rows, how a text is found for a key and language, and how letter case is applied to the
 * result. The language comes from the call, else from the stored forced language, else from the
 * device, so the tests set these one at a time. Localizator is static, and each test starts from a
 * two-language table that it may replace with its own. The last test checks the game's own table
 * instead.
 */
#include "kit/Localizator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Resources.h"  // finds the source tree's assets/
#include "engine/services/HeadlessPlatformBackend.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "kit/localization/TextCase.h"

namespace {

using L = Language;

class LocalizatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<engine::HeadlessPlatformBackend>();
    device_ = backend.get();
    engine::Platform::set_backend(std::move(backend));
    engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY);
    Load("Key\tEnglish\tRussian\nhello\tHello\tPrivet\n");
  }
  void TearDown() override {
    engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY);
    // The event is static and a test's listener may hold references to its locals, so it must not
    // survive the test.
    Localizator::OnLanguageChanged.clear();
    Localizator::Reload();
  }
  static void Load(const std::string& text) { Localizator::LoadFromText(text); }

  engine::HeadlessPlatformBackend* device_ = nullptr;
};

// Three outcomes: the text in the language's column, else the first text of the row, else the key
// as it was passed. The "hello " row shows that a key is not trimmed on lookup, although keys in
// the table are.
TEST_F(LocalizatorTest, FallsBackToFirstTextOrKey) {
  Load("Key\tEnglish\tRussian\nhello\tHello\tPrivet\nshort\tShort\n");
  struct Case {
    const char* key;
    L language;
    const char* expected;
  } cases[] = {
      {"hello", L::Russian, "Privet"},  {"hello", L::English, "Hello"},
      {"hello", L::German, "Hello"},   // no column: the first text
      {"short", L::Russian, "Short"},  // row shorter than the header
      {"bye", L::Russian, "bye"},      // no row: the key itself
      {"Hello", L::English, "Hello"},  // keys are case-sensitive, so this is the key back
      {"hello ", L::English, "hello "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Localizator::Translate(c.key, c.language), c.expected) << c.key;
    // The overload with a letter case must agree when the case is Normal.
    EXPECT_EQ(Localizator::Translate(c.key, CaseType::Normal, c.language), c.expected) << c.key;
  }
}

TEST_F(LocalizatorTest, UnknownMeansForcedLanguageThenDevice) {
  device_->set_system_language(L::Russian);
  EXPECT_EQ(Localizator::GetLanguage(), L::Russian);
  EXPECT_EQ(Localizator::Translate("hello"), "Privet");

  engine::Preferences::set_int(Localizator::FORCE_LANG_KEY, static_cast<int>(L::English));
  EXPECT_EQ(Localizator::GetLanguage(), L::English);
  EXPECT_EQ(Localizator::Translate("hello", L::Unknown), "Hello");
  // An explicit language is not overridden.
  EXPECT_EQ(Localizator::Translate("hello", L::Russian), "Privet");

  // The stored choice is read on each lookup, so removing it brings the device language back at
  // once.
  engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY);
  EXPECT_EQ(Localizator::Translate("hello"), "Privet");
}

// The first column counts as English whatever its title. A later title that is not known becomes
// Unknown, which is why a device reporting Unknown gets the Klingon text.
TEST_F(LocalizatorTest, UnrecognisedColumnsAfterTheFirstServeAnUnknownDevice) {
  Load("Key\tEngelsk\tKlingon\tRussian\nhello\tHello\tnuqneH\tPrivet\n");
  ASSERT_EQ(Localizator::Languages(), (std::vector<L>{L::English, L::Unknown, L::Russian}));
  device_->set_system_language(L::Unknown);
  EXPECT_EQ(Localizator::Translate("hello"), "nuqneH");
  // The index counts language columns only, without the key column, so it also fits a row's list
  // of texts.
  EXPECT_EQ(Localizator::GetLangIndex(L::Russian), 2);
  EXPECT_EQ(Localizator::GetLangIndex(L::German), -1);
  // Names must match exactly, letter case included.
  Load("Key\tenglish\tRUSSIAN\nhello\tHello\tPrivet\n");
  EXPECT_EQ(Localizator::Languages(), (std::vector<L>{L::English, L::Unknown}));
}

// Each line tries one rule of the parser. Ten lines give seven rows: the header names the
// languages, and the blank line and "lonely", a key without texts, give none.
TEST_F(LocalizatorTest, ParsesCellsLinesAndBreaks) {
  Load(
      "Key\tEnglish\tRussian\r\n"
      "  spaced \t  A  \t B \r\n"
      "lines\tA<br>B\t<br>\n"
      "\n"
      "lonely\n"
      "empty\t\tRu\n"
      "trailing\tEn\t\t\n"
      "\tshifted\tEn\tRu\n"
      "dup\tfirst\n"
      "dup\tsecond\n");
  const auto& rows = Localizator::GetTranslations();
  ASSERT_EQ(rows.size(), 7u);  // both dup rows stay
  EXPECT_EQ(rows[0].code, "spaced");
  EXPECT_EQ(rows[0].val, (std::vector<std::string>{"A", "B"}));
  // Cells are trimmed before the break marks turn into newlines, or the second cell, a lone
  // newline, would end up empty.
  EXPECT_EQ(rows[1].val, (std::vector<std::string>{"A\nB", "\n"}));
  // An empty cell in the middle stays, so the Russian text keeps its column.
  EXPECT_EQ(rows[2].val, (std::vector<std::string>{"", "Ru"}));
  // An empty cell is a found text, so neither the key nor another language stands in for it.
  EXPECT_EQ(Localizator::Translate("empty", L::English), "");
  // Empty trailing cells go with the trimmed line.
  EXPECT_EQ(rows[3].val, (std::vector<std::string>{"En"}));
  // The Russian cell was dropped with the end of the line, so the lookup falls back to the first
  // text.
  EXPECT_EQ(Localizator::Translate("trailing", L::Russian), "En");
  // The leading tab goes with the trim, so the next cell becomes the key.
  EXPECT_EQ(rows[4].code, "shifted");
  EXPECT_EQ(rows[4].val, (std::vector<std::string>{"En", "Ru"}));
  // Both rows are stored, but lookups stop at the first match.
  EXPECT_EQ(Localizator::Translate("dup"), "first");
  EXPECT_EQ(Localizator::GetValuesForKey("dup"), (std::vector<std::string>{"first"}));
  EXPECT_TRUE(Localizator::GetValuesForKey("missing").empty());
  EXPECT_EQ(rows[1].ToString(), "lines: A\nB, \n");
}

// A table without any language column keeps no rows either, so the "hello" line under a one-cell
// header is dropped. A byte-order mark before the header must not disturb it.
TEST_F(LocalizatorTest, HeaderEdgeCases) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
    std::vector<L> languages;
    std::size_t rows;
  } cases[] = {
      {"missing resource", std::nullopt, {}, 0},
      {"empty text", std::string(), {}, 0},
      {"header of one cell", std::string("Key\nhello\tHello\n"), {}, 0},
      {"header only", std::string("Key\tEnglish"), {L::English}, 0},
      {"byte-order mark", std::string("\xEF\xBB\xBFKey\tRussian\nhello\tPrivet"), {L::Russian}, 1},
      // The first name drops with the trim and becomes the key column's title.
      {"header starting with a tab", std::string("\tEnglish\tRussian\nhello\tHello"), {L::Russian}, 1},
  };
  for (const Case& c : cases) {
    Localizator::LoadFromText(c.text);
    EXPECT_EQ(Localizator::Languages(), c.languages) << c.name;
    EXPECT_EQ(Localizator::GetTranslations().size(), c.rows) << c.name;
  }
  Localizator::LoadFromText(std::nullopt);
  EXPECT_EQ(Localizator::Translate("hello"), "hello");
  // The key that stands in for a text goes through the case change as well.
  EXPECT_EQ(Localizator::Translate("hello", CaseType::Uppercase), "HELLO");
}

// Capitalize also lowers everything after the first letter, so "hELLO wORLD" gives "Hello world".
// An empty text stays empty.
TEST_F(LocalizatorTest, CaseChanges) {
  Load("Key\tEnglish\tRussian\nmixed\thELLO wORLD\tпРИВЕТ мИР\nx\tx\nempty\t\tq\n");
  struct Case {
    const char* key;
    CaseType type;
    L language;
    const char* expected;
  } cases[] = {
      {"mixed", CaseType::Capitalize, L::English, "Hello world"},
      {"mixed", CaseType::Uppercase, L::English, "HELLO WORLD"},
      {"mixed", CaseType::Lowercase, L::English, "hello world"},
      {"mixed", CaseType::Normal, L::English, "hELLO wORLD"},
      {"mixed", CaseType::Capitalize, L::Russian, "Привет мир"},
      {"mixed", CaseType::Uppercase, L::Russian, "ПРИВЕТ МИР"},
      {"x", CaseType::Capitalize, L::English, "X"},
      {"empty", CaseType::Capitalize, L::English, ""},
      {"missing_Key", CaseType::Lowercase, L::English, "missing_key"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Localizator::Translate(c.key, c.type, c.language), c.expected) << c.key << " " << int(c.type);
  }
  // These first letters take two bytes in UTF-8, so the change has to work on characters and not
  // on bytes.
  EXPECT_EQ(Localizator::FirstLetterToUpper("ё"), "Ё");
  EXPECT_EQ(Localizator::FirstLetterToUpper("éCOLE"), "École");
}

// Letters map one to one: ß has no single capital in the table and stays, while σ and the final ς
// both become Σ. Digits and Japanese text pass unchanged.
TEST(TextCaseTest, MapsLettersOfTheTableScriptsAndKeepsTheRest) {
  EXPECT_EQ(TextCase::ToUpper("straße ÿ ąčę ґє ωσς 1-2 日本"), "STRAßE Ÿ ĄČĘ ҐЄ ΩΣΣ 1-2 日本");
  EXPECT_EQ(TextCase::ToLower("ÀÉÎ ĽŁŃ ЁЇЎ ΑΒΓ"), "àéî ľłń ёїў αβγ");
  // Broken sequences pass through untouched rather than being dropped.
  EXPECT_EQ(TextCase::ToUpper("a\xC3"), "A\xC3");
  // The literal is split because the compiler would otherwise read the b as a further hex digit of
  // the escape.
  EXPECT_EQ(TextCase::ToUpper("\xFF"
                              "b"),
            "\xFF"
            "B");
  // Counts characters: these two Cyrillic letters take four bytes.
  EXPECT_EQ(TextCase::Length("пр"), 2u);
}

// Calling without a language steps through the table's columns and wraps: after German comes
// English, then Russian again. Each step stores the choice and raises the event once.
TEST_F(LocalizatorTest, ChangeLanguageStoresRaisesAndCycles) {
  Load("Key\tEnglish\tRussian\tGerman\nhello\tHello\tPrivet\tHallo\n");
  int raised = 0;
  Localizator::OnLanguageChanged.add([&] { ++raised; });
  device_->set_system_language(L::French);  // not in the table: the second language comes first
  std::vector<L> seen;
  for (int i = 0; i < 4; ++i) {
    Localizator::ChangeLanguage();
    seen.push_back(Localizator::GetLanguage());
  }
  EXPECT_EQ(seen, (std::vector<L>{L::Russian, L::German, L::English, L::Russian}));
  EXPECT_EQ(raised, 4);
  EXPECT_EQ(engine::Preferences::get_int(Localizator::FORCE_LANG_KEY), static_cast<int>(L::Russian));

  Load("Key\tGerman\nhello\tHallo\n");
  engine::Preferences::delete_key(Localizator::FORCE_LANG_KEY);
  // With a single language and nothing forced, the call picks that language and raises the event a
  // fifth time.
  Localizator::ChangeLanguage();
  EXPECT_EQ(Localizator::GetLanguage(), L::German);

  Localizator::LoadFromText(std::nullopt);
  Localizator::ChangeLanguage();  // nothing to switch to
  // Four cycle steps and the single-language one make 5; the empty table added none.
  EXPECT_EQ(raised, 5);
}

// The names follow the numeric values of Language, so a name's position is its value. The 43
// entries include Unknown, which comes last.
TEST(LocalizatorNames, AllLanguageNamesInValueOrder) {
  const auto names = Localizator::GetAllLanguagesNames();
  ASSERT_EQ(names.size(), 43u);
  EXPECT_EQ(names[0], "Afrikaans");
  EXPECT_EQ(names[10], "English");
  EXPECT_EQ(names[31], "SerboCroatian");
  EXPECT_EQ(names[42], "Unknown");
}

// The shipped table: every key the game asks for so far, English for all, the second language for the
// start-up and HUD texts.
TEST_F(LocalizatorTest, ShippedTableCoversTheGameKeys) {
  // Replaces the fixture's small table with the one from the game's assets.
  Localizator::Reload();
  ASSERT_EQ(Localizator::Languages(), (std::vector<L>{L::English, L::Russian}));
  for (const char* key : {"loading", "timerHour", "timerMinut", "timerSec", "TimerTextForThePlanet.NewYear"}) {
    const auto values = Localizator::GetValuesForKey(key);
    ASSERT_EQ(values.size(), 2u) << key;
    EXPECT_FALSE(values[0].empty()) << key;
    EXPECT_FALSE(values[1].empty()) << key;
    // Equal texts would mean that the Russian cell is just a copy of the English one.
    EXPECT_NE(Localizator::Translate(key, L::English), Localizator::Translate(key, L::Russian)) << key;
  }
  // The loading animation cuts the last three characters and adds its own dots.
  EXPECT_TRUE(Localizator::Translate("loading", L::English).ends_with("..."));
  EXPECT_TRUE(Localizator::Translate("loading", L::Russian).ends_with("..."));
  for (const auto& row : Localizator::GetTranslations()) {
    // A row without Russian text passes, as the parser drops empty cells at the end of a line. An
    // empty English cell before a filled Russian one fails.
    for (const auto& text : row.val) EXPECT_FALSE(text.empty()) << row.code;
  }
}

}  // namespace
