#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/InputEvent.h"

namespace engine {

// A bad script line; the message names the line ("input script line 3: ...").
class InputScriptError : public std::runtime_error {
 public:
  InputScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// One line of an input script.
struct InputScriptStep {
  enum class Kind { Tap, Down, Move, Up, Drag, Key, Focus, Pause, Minimise };

  Kind kind = Kind::Tap;
  double time = 0;      // game seconds from the start
  Vector2 from{};       // the pointer position (drag: the start)
  Vector2 to{};         // drag only
  double duration = 0;  // drag only
  KeyCode key = KeyCode::Unknown;
  bool on = false;  // focus / pause / minimise
  int line = 0;
};

// A scripted input stream, one event a line:
//   0.5 tap 270 480           1.0 down 100 200    1.1 move 150 200    1.2 up 150 200
//   2.0 drag 100 200 300 200 0.5   (from, to, seconds)
//   3.0 key escape            4.0 focus off       4.5 pause on    5.0 minimise on
// Points are in the 540 x 960 reference screen from the bottom-left, whatever the screen:
// the player scales them to the screen's size on each axis, so a script means the same
// place headless and in a window of any size. '#' starts a comment; blank lines are skipped.
// Steps are kept in file order; a line whose time is earlier than the one before is an error.
class InputScript {
 public:
  static constexpr Vector2 kReferenceSize{540, 960};
  // A reference point on a screen of `screen` pixels.
  static Vector2 to_screen(Vector2 reference_point, Vector2 screen) {
    return {reference_point.x * screen.x / kReferenceSize.x, reference_point.y * screen.y / kReferenceSize.y};
  }

  // Throws InputScriptError on the first bad line; nothing is kept then.
  static InputScript parse(std::string_view text);
  // Scripts are small; a bigger file is a mistake (say /dev/zero given by hand).
  static constexpr std::size_t max_file_bytes = std::size_t{64} << 20;

  // Reads and parses a file: only a regular file of at most max_file_bytes. One
  // that is missing, not a file, too big or unreadable throws InputScriptError
  // with line 0. Every message starts with the file's name.
  static InputScript load(const std::string& path);

  const std::vector<InputScriptStep>& steps() const { return steps_; }
  bool empty() const { return steps_.empty(); }
  // When the last step ends (a drag's end counts).
  double end_time() const;

  // Key names the script accepts: escape (back), return (enter), space, tab,
  // backspace, delete, left, right, up, down, f1, and single letters or digits.
  static KeyCode key_from_name(std::string_view name);

 private:
  std::vector<InputScriptStep> steps_;
};

}  // namespace engine
