/*
 * Turns locale strings into SystemLanguage values, and those values to and from their names. The
 * environment lookup takes its candidates in order of priority and passes each to the locale
 * parser, which cuts off the codeset, splits language from region and searches a code table.
 * Chinese goes to a helper of its own, because there the script or region decides the variant. A
 * language code missing from the table comes out as Unknown rather than as an error.
 */
#include "engine/services/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// Indexed by the enum's number, so the order must match SystemLanguage exactly: entry 10 is
// English, as is SystemLanguage 10. A swapped pair would give wrong names in both directions.
constexpr std::array<std::string_view, system_language_count> names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

using L = SystemLanguage;

// ISO 639 codes, with the old ones some systems still report (iw, in, no).
constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
    {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},        {"be", L::Belarusian},
    {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"zh", L::Chinese},       {"cs", L::Czech},
    {"da", L::Danish},        {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},
    {"fo", L::Faroese},       {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},
    {"el", L::Greek},         {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hu", L::Hungarian},
    {"is", L::Icelandic},     {"id", L::Indonesian},    {"in", L::Indonesian},    {"it", L::Italian},
    {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},       {"lt", L::Lithuanian},
    {"nb", L::Norwegian},     {"nn", L::Norwegian},     {"no", L::Norwegian},     {"pl", L::Polish},
    {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},       {"sh", L::SerboCroatian},
    {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak},
    {"sl", L::Slovenian},     {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},
    {"tr", L::Turkish},       {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
};

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char
  // first.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

SystemLanguage chinese_variant(std::string_view rest) {
  // rest is what follows "zh": a script ("Hans", "Hant") and/or a region.
  std::string r = lower(rest);
  // Finds part only as a whole piece between separators or string ends: "hant_tw" has both "hant"
  // and "tw", but a longer word that merely contains "tw" does not count.
  auto has = [&](std::string_view part) {
    std::size_t pos = 0;
    while ((pos = r.find(part, pos)) != std::string::npos) {
      bool starts = pos == 0 || r[pos - 1] == '_' || r[pos - 1] == '-';
      bool ends = pos + part.size() == r.size() || r[pos + part.size()] == '_' || r[pos + part.size()] == '-';
      if (starts && ends) return true;
      pos += part.size();
    }
    return false;
  };
  if (has("hant") || has("tw") || has("hk") || has("mo")) return L::ChineseTraditional;
  if (has("hans") || has("cn") || has("sg")) return L::ChineseSimplified;
  // A bare "zh", or a region in neither list, stays generic.
  return L::Chinese;
}

}  // namespace

std::string_view to_string(SystemLanguage language) {
  auto i = static_cast<int>(language);
  if (i < 0 || i >= system_language_count) return "Unknown";
  return names[static_cast<std::size_t>(i)];
}

SystemLanguage system_language_from_name(std::string_view name) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<SystemLanguage>(i);
  }
  return L::Unknown;
}

SystemLanguage language_from_locale(std::string_view locale) {
  // Drop ".codeset" and "@modifier": "sr_RS.UTF-8@latin" -> "sr_RS".
  auto cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  if (locale.empty()) return L::Unknown;
  // Tested after the cut, so "C.UTF-8" counts too, and before lowercasing, so a lone "c" does not.
  if (locale == "C" || locale == "POSIX") return L::English;

  auto sep = locale.find_first_of("_-");
  // Without a separator sep is npos and substr takes the whole string. "pt_BR" and "PT-br" both
  // give "pt".
  std::string code = lower(locale.substr(0, sep));
  std::string_view rest = sep == std::string_view::npos ? std::string_view{} : locale.substr(sep + 1);
  if (code == "zh") return chinese_variant(rest);
  for (const auto& [c, language] : codes) {
    if (c == code) return language;
  }
  return L::Unknown;
}

SystemLanguage language_from_environment(const EnvironmentLookup& getenv) {
  // An empty lookup function and a null result both read as an unset variable. The view borrows
  // the lookup's memory, so each value is parsed before the next one is asked for.
  auto value = [&](const char* name) -> std::string_view {
    const char* v = getenv ? getenv(name) : nullptr;
    return v ? std::string_view(v) : std::string_view{};
  };

  std::string_view list = value("LANGUAGE");
  while (!list.empty()) {
    auto colon = list.find(':');
    auto entry = list.substr(0, colon);
    SystemLanguage language = language_from_locale(entry);
    // Empty and unknown entries are passed over: "xx:de" gives German.
    if (language != L::Unknown) return language;
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string_view v = value(name);
    // A variable set to nothing is skipped, but the first one with text settles it even when its
    // locale is Unknown; the later ones are no second chance.
    if (!v.empty()) return language_from_locale(v);
  }
  return L::Unknown;
}

}  // namespace engine
