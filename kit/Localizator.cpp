/*
 * Parses tab-separated text into one row per key and one column per language, and answers lookups
 * from that table. The table is process-wide: the first use loads the "translations" resource, and
 * LoadFromText or Reload replaces it, which ends the life of row pointers taken before. A lookup
 * finds the row by key and the column by language, where Unknown means the player's forced
 * language or else the system's. Missing entries fall back instead of failing: no row gives the
 * key itself, no column gives the row's first text.
 */
#include "kit/Localizator.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/Platform.h"
#include "engine/services/Preferences.h"
#include "kit/localization/TextCase.h"

namespace {

// Matches ASCII blanks only, so the bytes of multi-byte UTF-8 letters are never trimmed away and
// the locale has no say.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Empty parts are kept, so an empty cell still holds its column's place. Even an empty text gives
// one part, which is why Parse may read lines[0] unchecked. The parts are views into s and must
// not outlive it.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = s.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, at - start));
    start = at + 1;
  }
}

// Lets a cell hold several lines although a newline ends the row: "one<br>two" becomes two lines.
// Only this exact lower-case spelling is replaced.
std::string ReplaceBreaks(std::string_view cell) {
  static constexpr std::string_view kBreak = "<br>";
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = cell.find(kBreak, start);
    if (at == std::string_view::npos) break;
    out.append(cell.substr(start, at - start));
    out += '\n';
    start = at + kBreak.size();
  }
  out.append(cell.substr(start));
  return out;
}

// The name is turned into a language and back, and counts only when it comes out unchanged, so a
// default answer or a looser match is not taken for the real language.
std::optional<Language> LanguageByExactName(std::string_view name) {
  const Language language = engine::system_language_from_name(name);
  if (engine::to_string(language) == name) return language;
  return std::nullopt;
}

}  // namespace

std::string Localizator::Trans::ToString() const {
  std::string joined;
  for (std::size_t i = 0; i < val.size(); ++i) {
    if (i > 0) joined += ", ";
    joined += val[i];
  }
  return code + ": " + joined;
}

Localizator::Table Localizator::Parse(std::string_view text) {
  Table table;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' byte-order mark
  const std::vector<std::string_view> lines = Split(text, '\n');
  // Trim also removes the carriage return that Windows line ends leave after the split.
  const std::vector<std::string_view> header = Split(Trim(lines[0]), '\t');
  if (header.size() < 2) return table;
  for (std::size_t i = 1; i < header.size(); ++i) {
    // A misspelt first column still reads as English so the game keeps its texts.
    const auto known = LanguageByExactName(header[i]);
    // A column with an unreadable name is kept as Unknown rather than skipped, because
    // languages[i] must stay in step with val[i] of each row.
    table.languages.push_back(known ? *known : (i == 1 ? Language::English : Language::Unknown));
  }
  for (std::size_t l = 1; l < lines.size(); ++l) {
    // The whole line is trimmed first, so a leading tab shifts the cells: the table must not start a row with one.
    const std::vector<std::string_view> cells = Split(Trim(lines[l]), '\t');
    // Blank lines and keys without a text are skipped, so each stored row has at least one value.
    // Lookup's use of front() depends on that.
    if (cells.size() < 2 || cells[0].empty()) continue;
    std::vector<std::string> texts;
    texts.reserve(cells.size() - 1);
    for (std::size_t c = 1; c < cells.size(); ++c) texts.push_back(ReplaceBreaks(Trim(cells[c])));
    table.translations.emplace_back(std::string(Trim(cells[0])), std::move(texts));
  }
  return table;
}

Localizator::Table& Localizator::State() {
  static Table table = [] {
    const auto text = engine::Resources::load_text("translations");
    if (!text) engine::Log::warning("Localizator: no translation table, keys show as they are");
    return text ? Parse(*text) : Table{};
  }();
  return table;
}

// No text leaves an empty table, and lookups then return their keys.
void Localizator::LoadFromText(const std::optional<std::string>& text) { State() = text ? Parse(*text) : Table{}; }

void Localizator::Reload() {
  const auto text = engine::Resources::load_text("translations");
  LoadFromText(text);
}

Language Localizator::GetLanguage() {
  if (engine::Preferences::has_key(FORCE_LANG_KEY)) {
    return static_cast<Language>(engine::Preferences::get_int(FORCE_LANG_KEY));
  }
  return engine::Platform::system_language();
}

// Searches from the top, so the first of two rows with the same key wins. The pointer holds only
// until the table is replaced.
const Localizator::Trans* Localizator::Find(std::string_view key) {
  for (const Trans& row : State().translations) {
    if (row.code == key) return &row;
  }
  return nullptr;
}

std::string Localizator::Lookup(std::string_view key, Language language) {
  if (language == Language::Unknown) language = GetLanguage();
  const Trans* row = Find(key);
  if (!row) return std::string(key);
  const int i = GetLangIndex(language);
  // A row can be shorter than the header, since trimming its line drops empty cells at the end. An
  // empty cell in the middle stays and is returned as an empty text.
  if (i < 0 || static_cast<std::size_t>(i) >= row->val.size()) return row->val.front();
  return row->val[static_cast<std::size_t>(i)];
}

std::string Localizator::Translate(std::string_view key, Language language) { return Lookup(key, language); }

std::string Localizator::TranslateCount(std::string_view key, long long count, Language language) {
  // Settled before anything else because the plural rule below depends on the actual language.
  if (language == Language::Unknown) language = GetLanguage();
  const long long n = count < 0 ? -count : count;
  const char* form = n == 1 ? "_one" : nullptr;
  // The east Slavic rule: 1, 21, 31 ... one; 2-4, 22-24 ... few; the rest many.
  if (language == Language::Russian || language == Language::Ukrainian || language == Language::Belarusian) {
    // 22 ends in 2 and takes "_few", 12 is held back by its last two digits and takes the plain
    // key, and so does 11 despite its final 1.
    const long long last = n % 10, lastTwo = n % 100;
    if (last == 1 && lastTwo != 11)
      form = "_one";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
      form = "_few";
    else
      form = nullptr;
  }
  if (form) {
    const std::string formKey = std::string(key) + form;
    // A table without the special form still works: the plain key is used.
    if (Find(formKey)) return Lookup(formKey, language);
  }
  return Lookup(key, language);
}

std::string Localizator::Translate(std::string_view key, CaseType caseType, Language language) {
  std::string text = Lookup(key, language);
  switch (caseType) {
    case CaseType::Uppercase:
      return TextCase::ToUpper(text);
    case CaseType::Capitalize:
      return FirstLetterToUpper(text);
    case CaseType::Lowercase:
      return TextCase::ToLower(text);
    case CaseType::Normal:
      break;
  }
  return text;
}

int Localizator::GetLangIndex(Language language) {
  const auto& languages = State().languages;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    if (languages[i] == language) return static_cast<int>(i);
  }
  return -1;
}

std::string Localizator::FirstLetterToUpper(std::string_view text) {
  if (TextCase::Length(text) < 2) return TextCase::ToUpper(text);
  // The rest is lowered too, so "NEW Planet" becomes "New planet". The first letter is measured in
  // the lowered text because changing case can change its length in bytes.
  const std::string lower = TextCase::ToLower(text);
  const std::size_t first = TextCase::FirstCharBytes(lower);
  return TextCase::ToUpper(std::string_view(lower).substr(0, first)) + lower.substr(first);
}

void Localizator::ChangeLanguage(Language language) {
  // Stored before the event, so a listener that translates again already gets the new language.
  engine::Preferences::set_int(FORCE_LANG_KEY, static_cast<int>(language));
  OnLanguageChanged.invoke();
}

void Localizator::ChangeLanguage() {
  const auto& languages = State().languages;
  if (languages.empty()) {
    engine::Log::warning("Localizator: no languages to switch between");
    return;
  }
  const int current = GetLangIndex(GetLanguage());
  Language next;
  if (current < 0) {
    // With no column for the current language the texts come from the first column, so the switch
    // goes to the second to show a change.
    next = languages.size() > 1 ? languages[1] : languages[0];
  } else {
    // Wraps around: with three columns, index 2 is followed by (2 + 1) % 3 = 0.
    next = languages[(static_cast<std::size_t>(current) + 1) % languages.size()];
  }
  ChangeLanguage(next);
}

const std::vector<Language>& Localizator::Languages() { return State().languages; }

const std::vector<Localizator::Trans>& Localizator::GetTranslations() { return State().translations; }

std::vector<std::string> Localizator::GetValuesForKey(std::string_view key) {
  const Trans* row = Find(key);
  return row ? row->val : std::vector<std::string>{};
}

// Names the engine's languages in the order of their numeric values, not the table's columns.
std::vector<std::string> Localizator::GetAllLanguagesNames() {
  std::vector<std::string> names;
  names.reserve(engine::system_language_count);
  for (int i = 0; i < engine::system_language_count; ++i) {
    names.emplace_back(engine::to_string(static_cast<Language>(i)));
  }
  return names;
}
