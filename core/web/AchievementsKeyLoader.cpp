/*
 * Turns a tab-separated text into a map from key to two values. Load fetches the resource and
 * Parse walks its lines, passing over bad ones so that one mistake does not lose the rest. The
 * pieces are views into the text until they are copied into the map.
 */
#include "core/web/AchievementsKeyLoader.h"

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {

std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Split(std::string_view s, char at) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t end = s.find(at, start);
    // Empty pieces are kept, so two tabs in a row give an empty field and an empty text gives one
    // empty piece.
    parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

std::map<std::string, std::array<std::string, 2>> AchievementsKeyLoader::Load() {
  auto text = engine::Resources::load_text(ResourceName);
  if (!text) return {};
  return Parse(*text);
}

std::map<std::string, std::array<std::string, 2>> AchievementsKeyLoader::Parse(std::string_view text) {
  std::map<std::string, std::array<std::string, 2>> table;
  int number = 0;
  for (std::string_view raw : Split(text, '\n')) {
    // Blank lines count too, so logged numbers match the text.
    ++number;
    // Trimming also takes tabs at the ends: a line whose third field is empty is left with two and
    // is skipped.
    std::string_view line = Trim(raw);
    if (line.empty()) continue;
    std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() < 3) {
      engine::Log::errorf("ACHIEVEMENTS: line {} of \"achiev\" has {} fields, not 3; skipped", number, fields.size());
      continue;
    }
    std::string key(fields[0]);
    if (table.count(key)) {
      engine::Log::errorf("ACHIEVEMENTS: line {} of \"achiev\" repeats a key; the first one stays", number);
      continue;
    }
    // Fields after the third are ignored.
    table.emplace(std::move(key), std::array<std::string, 2>{std::string(fields[1]), std::string(fields[2])});
  }
  return table;
}
