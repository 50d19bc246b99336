#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"
#include "kit/localization/CaseType.h"
#include "kit/localization/Language.h"

// Every text the player reads: the tab-separated "translations" table, one column per language. The table is
// parsed on first use and kept for the process; lookups scan it in file order.
class Localizator {
 public:
  struct Trans {
    std::string code;
    std::vector<std::string> val;  // one per language column; may be shorter than the header

    Trans(std::string key, std::vector<std::string> texts) : code(std::move(key)), val(std::move(texts)) {}
    std::string ToString() const;  // "key: a, b"
  };

  static constexpr std::string_view TRANSLATIONS_PATH = "translations.txt";
  static constexpr std::string_view FORCE_LANG_KEY = "localizatorForceLanguage";

  static inline engine::Event<> OnLanguageChanged;

  // The forced language from the preference store when one is stored, else the device's; read on every call.
  static Language GetLanguage();

  // The key itself when no row has it; the row's first text when the language has no cell in it.
  static std::string Translate(std::string_view key, Language language = Language::Unknown);
  static std::string Translate(std::string_view key, CaseType caseType, Language language = Language::Unknown);
  // The form of `key` that goes with a count: the row "<key>_one" or "<key>_few" when the language's rule picks
  // that form and the table has it, else `key` itself (the many form).
  static std::string TranslateCount(std::string_view key, long long count, Language language = Language::Unknown);

  // Column position of the language (0 = first language column), or -1.
  static int GetLangIndex(Language language);
  // "hELLO wORLD" -> "Hello world"; a text shorter than two characters comes back in upper case.
  static std::string FirstLetterToUpper(std::string_view text);

  static void ChangeLanguage(Language language);
  // The next language of the header, wrapping round.
  static void ChangeLanguage();

  static const std::vector<Language>& Languages();
  static const std::vector<Trans>& GetTranslations();
  static std::vector<std::string> GetValuesForKey(std::string_view key);
  static std::vector<std::string> GetAllLanguagesNames();

  // Replaces the table with one parsed from this text (nullopt: no table). For tools and tests; the game
  // itself only ever reads the resource.
  static void LoadFromText(const std::optional<std::string>& text);
  // Parses the "translations" resource again.
  static void Reload();

 private:
  struct Table {
    std::vector<Language> languages;
    std::vector<Trans> translations;
  };
  static Table Parse(std::string_view text);
  static Table& State();
  static const Trans* Find(std::string_view key);
  static std::string Lookup(std::string_view key, Language language);
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("Localizator", [] {
    OnLanguageChanged.clear();
    Reload();
  });
};
