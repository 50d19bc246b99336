/*
 * Parses input script text into steps and stops at the first bad line with an InputScriptError
 * carrying its number. parse() cuts the text into lines, drops comments and passes the rest to
 * parse_line(), which reads words by position through LineParser, whose checks end in a throwing
 * fail(). load() adds the file reading and puts the file name before each message. Words are views
 * into the caller's text, valid only while it lives; the finished steps keep none of them.
 */
#include "engine/input/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  // isspace also takes '\r', so CRLF files parse the same. The casts stop bytes above 127 from
  // arriving as negative values, which is undefined.
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A word of the script as a message shows it: a line may hold anything, a megabyte of it or terminal controls.
std::string shown(std::string_view word) { return Log::printable(word, 40); }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

class LineParser {
 public:
  LineParser(int line, std::vector<std::string_view> words) : line_(line), words_(std::move(words)) {}

  [[noreturn]] void fail(const std::string& what) const {
    throw InputScriptError(line_, fmt::format("input script line {}: {}", line_, what));
  }

  double number(std::size_t i, const char* what) const {
    if (i >= words_.size()) fail(fmt::format("missing {}", what));
    std::string_view w = words_[i];
    double value = 0;
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    // The whole word must be a number: "0.5s" stops early and fails. from_chars accepts "inf" and
    // "nan", so those need the isfinite check.
    if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
      fail(fmt::format("bad {} '{}'", what, shown(w)));
    return value;
  }

  Vector2 point(std::size_t i) const {
    // Braces evaluate left to right, so a line lacking both coordinates reports x.
    return {static_cast<float>(number(i, "x")), static_cast<float>(number(i + 1, "y"))};
  }

  bool on_off(std::size_t i) const {
    if (i >= words_.size()) fail("missing on or off");
    std::string w = lower(words_[i]);
    if (w == "on") return true;
    if (w == "off") return false;
    fail(fmt::format("expected on or off, not '{}'", shown(words_[i])));
  }

  void expect_count(std::size_t n) const {
    // Catches only surplus words; missing ones are reported by whichever reader asks for them.
    if (words_.size() > n) fail(fmt::format("unexpected '{}'", shown(words_[n])));
  }

  const std::vector<std::string_view>& words() const { return words_; }

 private:
  int line_;
  std::vector<std::string_view> words_;
};

InputScriptStep parse_line(int line_no, std::string_view line) {
  LineParser p(line_no, split_words(line));
  InputScriptStep step;
  step.line = line_no;
  step.time = p.number(0, "time");
  if (step.time < 0) p.fail("time before the start");
  if (p.words().size() < 2) p.fail("missing event");
  std::string name = lower(p.words()[1]);
  using K = InputScriptStep::Kind;
  // Word 0 is the time and word 1 the event, so arguments start at 2. A drag uses 2-3, 4-5 and 6,
  // seven words in all.
  if (name == "tap" || name == "down" || name == "move" || name == "up") {
    step.kind = name == "tap" ? K::Tap : name == "down" ? K::Down : name == "move" ? K::Move : K::Up;
    step.from = p.point(2);
    p.expect_count(4);
  } else if (name == "drag") {
    step.kind = K::Drag;
    step.from = p.point(2);
    step.to = p.point(4);
    step.duration = p.number(6, "duration");
    // Zero is allowed: the player then finishes the drag on the poll after its press.
    if (step.duration < 0) p.fail("negative duration");
    p.expect_count(7);
  } else if (name == "key") {
    step.kind = K::Key;
    if (p.words().size() < 3) p.fail("missing key name");
    step.key = InputScript::key_from_name(p.words()[2]);
    if (step.key == KeyCode::Unknown) p.fail(fmt::format("unknown key '{}'", shown(p.words()[2])));
    p.expect_count(3);
  } else if (name == "focus" || name == "pause" || name == "minimise") {
    step.kind = name == "focus" ? K::Focus : name == "pause" ? K::Pause : K::Minimise;
    step.on = p.on_off(2);
    p.expect_count(3);
  } else {
    p.fail(fmt::format("unknown event '{}'", shown(p.words()[1])));
  }
  return step;
}

}  // namespace

KeyCode InputScript::key_from_name(std::string_view name) {
  std::string n = lower(name);
  static const std::pair<const char*, KeyCode> kNames[] = {
      {"escape", KeyCode::Escape},
      {"back", KeyCode::Escape},
      {"return", KeyCode::Return},
      {"enter", KeyCode::Return},
      {"space", KeyCode::Space},
      {"tab", KeyCode::Tab},
      {"backspace", KeyCode::Backspace},
      {"delete", KeyCode::Delete},
      {"left", KeyCode::Left},
      {"right", KeyCode::Right},
      {"up", KeyCode::Up},
      {"down", KeyCode::Down},
      {"f1", KeyCode::F1},
  };
  for (auto& [key_name, code] : kNames)
    if (n == key_name) return code;
  // Relies on KeyCode using the character codes of lower-case letters and digits: "A" is lowered
  // to 'a' and becomes 97.
  if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0]))) return static_cast<KeyCode>(n[0]);
  return KeyCode::Unknown;
}

InputScript InputScript::parse(std::string_view text) {
  InputScript script;
  int line_no = 0;
  std::size_t pos = 0;
  // With <=, text ending in a newline gives one last empty line, which breaks out below, as does
  // empty text.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Blank and comment lines count too, so messages give the line an editor shows.
    ++line_no;
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    if (split_words(line).empty()) {
      if (end == text.size()) break;
      continue;
    }
    InputScriptStep step = parse_line(line_no, line);
    // Out-of-order times would fire late and silently change the run: reject them.
    if (!script.steps_.empty() && step.time < script.steps_.back().time)
      throw InputScriptError(line_no, fmt::format("input script line {}: time {} is before the previous line's {}",
                                                  line_no, step.time, script.steps_.back().time));
    // Steps with equal times are accepted and keep their file order.
    script.steps_.push_back(step);
    if (end == text.size()) break;
  }
  return script;
}

InputScript InputScript::load(const std::string& path) {
  const std::string file = Log::printable(path, 160);
  std::string text;
  try {
    text = FileReader::read(path, max_file_bytes);
  } catch (const FileReadError& e) {
    throw InputScriptError(0, fmt::format("{}: cannot read the input script: {}", file, e.reason()));
  }
  try {
    return parse(text);
  } catch (const InputScriptError& e) {
    throw InputScriptError(e.line(), fmt::format("{}: {}", file, e.what()));
  }
}

double InputScript::end_time() const {
  double end = 0;
  // A drag can outlast later lines: one at 2 s lasting 3 s ends at 5, after a key at 4.
  for (auto& s : steps_) end = std::max(end, s.time + (s.kind == InputScriptStep::Kind::Drag ? s.duration : 0));
  return end;
}

}  // namespace engine
