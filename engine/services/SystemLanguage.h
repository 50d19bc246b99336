#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The languages the device may report, in a fixed order: saved and compared
// as numbers, so never reorder. Unknown stays last.
enum class SystemLanguage : int {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown,
};

inline constexpr int system_language_count = 43;

// The enumerator's name ("SerboCroatian"); "Unknown" for values out of range.
std::string_view to_string(SystemLanguage language);
// The exact name back (letter case included); Unknown for anything else.
SystemLanguage system_language_from_name(std::string_view name);

// A POSIX locale name ("pt_BR.UTF-8", "zh_TW", "sr@latin", "C") to a language.
// "C" and "POSIX" are English; empty or unrecognised names are Unknown.
SystemLanguage language_from_locale(std::string_view locale);

// The desktop's language from LANGUAGE (a ':' list, first known entry wins),
// then LC_ALL, LC_MESSAGES, LANG: the first set variable decides.
using EnvironmentLookup = std::function<const char*(const char* name)>;
SystemLanguage language_from_environment(const EnvironmentLookup& getenv);

}  // namespace engine
