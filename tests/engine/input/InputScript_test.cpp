/*
 * Checks the text format for scripted input, then the player that carries it out. Parsing gives a
 * list of steps in time order, each with its source line, or throws an InputScriptError. A player
 * attached to the app fires the steps whose time has come as the frames move the clock on. Most
 * player checks use frames of 0.1 s, so that script times fall on frames, and read the outcome
 * from the shared trace, Input and the app's focus and pause state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "InputTestSupport.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"

using namespace engine;
using inputtest::InputTest;
using Kind = InputScriptStep::Kind;
using Trace = std::vector<std::string>;

namespace {

TEST(InputScriptParse, GoodLines) {
  struct Case {
    const char* line;
    Kind kind;
    double time;
    Vector2 from, to;
    double duration;
    KeyCode key;
    bool on;
  };
  // Fields that a kind does not use keep their defaults. Words are read without regard to case, so
  // Q and q give the same key, and Back is another name for escape. Tabs, outer spaces, a trailing
  // comment and a carriage return are ignored.
  const Case cases[] = {
      {"0.5 tap 270 480", Kind::Tap, 0.5, {270, 480}, {}, 0, KeyCode::Unknown, false},
      {"1 down 100 200", Kind::Down, 1, {100, 200}, {}, 0, KeyCode::Unknown, false},
      {"  1.1\tmove 150.5 -3   ", Kind::Move, 1.1, {150.5f, -3}, {}, 0, KeyCode::Unknown, false},
      {"1.2 UP 150 200 # lifted", Kind::Up, 1.2, {150, 200}, {}, 0, KeyCode::Unknown, false},
      {"2.0 drag 100 200 300 200 0.5", Kind::Drag, 2, {100, 200}, {300, 200}, 0.5, KeyCode::Unknown, false},
      {"2.0 drag 1 2 3 4 0", Kind::Drag, 2, {1, 2}, {3, 4}, 0, KeyCode::Unknown, false},
      {"3.0 key escape", Kind::Key, 3, {}, {}, 0, KeyCode::Escape, false},
      {"3.0 key Back", Kind::Key, 3, {}, {}, 0, KeyCode::Escape, false},
      {"3.0 key q", Kind::Key, 3, {}, {}, 0, static_cast<KeyCode>('q'), false},
      {"3.0 key Q", Kind::Key, 3, {}, {}, 0, static_cast<KeyCode>('q'), false},
      {"3.0 key 7", Kind::Key, 3, {}, {}, 0, static_cast<KeyCode>('7'), false},
      {"3.0 key left", Kind::Key, 3, {}, {}, 0, KeyCode::Left, false},
      {"4.0 focus off", Kind::Focus, 4, {}, {}, 0, KeyCode::Unknown, false},
      {"4.0 focus on", Kind::Focus, 4, {}, {}, 0, KeyCode::Unknown, true},
      {"4.5 pause ON", Kind::Pause, 4.5, {}, {}, 0, KeyCode::Unknown, true},
      {"0 pause off\r", Kind::Pause, 0, {}, {}, 0, KeyCode::Unknown, false},
      {"5 minimise on", Kind::Minimise, 5, {}, {}, 0, KeyCode::Unknown, true},
      {"65 Minimise OFF", Kind::Minimise, 65, {}, {}, 0, KeyCode::Unknown, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    InputScript script = InputScript::parse(c.line);
    ASSERT_EQ(script.steps().size(), 1u);
    const InputScriptStep& s = script.steps()[0];
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_DOUBLE_EQ(s.time, c.time);
    EXPECT_EQ(s.from, c.from);
    EXPECT_EQ(s.to, c.to);
    EXPECT_DOUBLE_EQ(s.duration, c.duration);
    EXPECT_EQ(s.key, c.key);
    EXPECT_EQ(s.on, c.on);
    EXPECT_EQ(s.line, 1);
  }
}

TEST(InputScriptParse, CommentsBlankLinesAndLineNumbers) {
  InputScript script = InputScript::parse(
      "# a run\n"
      "\n"
      "0.5 tap 1 2\n"
      "   # indented comment\n"
      "\t\n"
      "2.0 drag 0 0 10 0 1.5\n"
      "2.0 key space");  // no final newline
  // Comments and blank lines make no step but still count as lines, so the three steps carry the
  // numbers 3, 6 and 7.
  ASSERT_EQ(script.steps().size(), 3u);
  EXPECT_EQ(script.steps()[0].line, 3);
  EXPECT_EQ(script.steps()[1].line, 6);
  EXPECT_EQ(script.steps()[2].line, 7);
  // The end counts durations: the drag starts at 2.0 and lasts 1.5, so it outlasts the key on the
  // last line.
  EXPECT_DOUBLE_EQ(script.end_time(), 3.5);
  EXPECT_TRUE(InputScript::parse("").empty());
  EXPECT_TRUE(InputScript::parse("# only\n\n").empty());
}

TEST(InputScriptParse, BadLinesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // A number must fill its whole word, so 2x is refused, and it must be finite, so nan is too.
  // Times may repeat but not go back, and the line named is the one where the order breaks.
  const Case cases[] = {
      {"0.5 tap 1 2\n\n3 tapp 1 2", 3, "input script line 3: unknown event 'tapp'"},
      {"tap 1 2", 1, "input script line 1: bad time 'tap'"},
      {"0.5", 1, "input script line 1: missing event"},
      {"-1 tap 1 2", 1, "input script line 1: time before the start"},
      {"# c\n0.5 tap 1", 2, "input script line 2: missing y"},
      {"0.5 tap 1 2 3", 1, "input script line 1: unexpected '3'"},
      {"0.5 tap 1 abc", 1, "input script line 1: bad y 'abc'"},
      {"0.5 tap 1 2x", 1, "input script line 1: bad y '2x'"},
      {"0.5 tap nan 2", 1, "input script line 1: bad x 'nan'"},
      {"0.5 drag 1 2 3 4", 1, "input script line 1: missing duration"},
      {"0.5 drag 1 2 3 4 -1", 1, "input script line 1: negative duration"},
      {"0.5 key", 1, "input script line 1: missing key name"},
      {"0.5 key hyper", 1, "input script line 1: unknown key 'hyper'"},
      {"0.5 key escape now", 1, "input script line 1: unexpected 'now'"},
      {"0.5 focus", 1, "input script line 1: missing on or off"},
      {"0.5 pause maybe", 1, "input script line 1: expected on or off, not 'maybe'"},
      {"1 tap 1 2\n0.5 tap 1 2", 2, "input script line 2: time 0.5 is before the previous line's 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      InputScript::parse(c.text);
      // Reached only if parse returned without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
      EXPECT_EQ(e.line(), c.line);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(InputScriptParse, LoadsAFileAndRejectsAMissingOne) {
  std::string path = ::testing::TempDir() + "input_script_test.txt";
  {
    std::ofstream out(path);
    out << "0.5 tap 270 480\n1.0 key escape\n";
  }
  EXPECT_EQ(InputScript::load(path).steps().size(), 2u);
  std::remove(path.c_str());
  try {
    InputScript::load(path);
    ADD_FAILURE() << "loaded a missing file";
  } catch (const InputScriptError& e) {
    EXPECT_EQ(e.line(), 0);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
}

class ScriptPlayer : public InputTest {};

TEST_F(ScriptPlayer, FiresEventsAtTheirTimes) {
  // World (0,0) is screen (270,480); the target reaches 192 px around it.
  target("a", {0, 0}, 2);
  GameObject::create("watch")->add_component<coretest::Recorder>("w");
  InputScriptPlayer player(
      InputScript::parse("0.1 tap 270 480\n"
                         "0.3 drag 270 480 370 480 0.2\n"
                         "0.7 key escape\n"
                         "0.8 focus off\n"
                         "0.9 focus on\n"));
  player.attach(app.app());

  // Runs one frame and returns only what it added, leaving out the watcher's ordinary callbacks.
  // The clock moves before the player looks at it, so the first call already fires the step at
  // 0.1.
  auto frame = [&] {
    coretest::trace().clear();
    app.step(0.1f);
    Trace out;
    for (auto& s : traced())
      if (s.rfind("a.", 0) == 0 || s == "w.focus" || s == "w.unfocus") out.push_back(s);
    return out;
  };
  EXPECT_EQ(frame(), (Trace{"a.down", "a.up", "a.click"}));  // 0.1
  EXPECT_EQ(frame(), Trace{});                               // 0.2
  EXPECT_EQ(frame(), (Trace{"a.down"}));                     // 0.3: the press alone
  EXPECT_EQ(frame(), (Trace{"a.begin", "a.drag"}));          // 0.4: halfway
  // The drag runs from 0.3 to 0.5, so at 0.4 half of its 100 px are done: 270 + 50 = 320. That is
  // past the drag threshold, hence the begin in this frame.
  EXPECT_EQ(Input::mouse_position(), (Vector2{320, 480}));
  // The last move and the release share a frame. The release is 100 px from the centre, within the
  // target's 192, so it clicks as well.
  EXPECT_EQ(frame(), (Trace{"a.drag", "a.up", "a.click", "a.end"}));  // 0.5: at the end
  EXPECT_EQ(Input::mouse_position(), (Vector2{370, 480}));
  EXPECT_FALSE(Input::any_pointer_held());
  frame();  // 0.6
  EXPECT_FALSE(Input::key_down(KeyCode::Escape));
  frame();  // 0.7
  EXPECT_TRUE(Input::key_down(KeyCode::Escape));
  EXPECT_FALSE(player.finished());           // the key is still to be released
  EXPECT_EQ(frame(), (Trace{"w.unfocus"}));  // 0.8
  // A scripted key is held for one frame and released in the next.
  EXPECT_FALSE(Input::key(KeyCode::Escape));
  EXPECT_FALSE(app.app().focused());
  EXPECT_EQ(frame(), (Trace{"w.focus"}));  // 0.9
  EXPECT_TRUE(player.finished());
}

// A minimised window loses its focus and pauses; restored, it resumes and is focused; a click while the app is
// away brings it back too.
TEST_F(ScriptPlayer, MinimiseIsFocusLostThenPausedAndInputBringsTheAppBack) {
  GameObject::create("watch")->add_component<coretest::Recorder>("w");
  InputScriptPlayer player(
      InputScript::parse("0.1 minimise on\n"
                         "0.2 minimise off\n"
                         "0.3 minimise on\n"
                         "0.4 tap 10 10\n"));
  player.attach(app.app());
  // Like the helper in the test above, but it drops the regular frame callbacks and keeps the
  // rest, so pause and resume show too.
  auto frame = [&] {
    coretest::trace().clear();
    app.step(0.1f);
    Trace out;
    for (auto& s : traced())
      if (s != "w.start" && s != "w.update" && s != "w.late") out.push_back(s);
    return out;
  };
  EXPECT_EQ(frame(), (Trace{"w.unfocus", "w.paused"}));
  EXPECT_TRUE(app.app().paused());
  // The app is paused when this frame starts. Polls go on during a pause, which is how the player
  // can still fire the step that restores it.
  EXPECT_EQ(frame(), (Trace{"w.resumed", "w.focus"}));
  EXPECT_EQ(frame(), (Trace{"w.unfocus", "w.paused"}));
  // No line restores the window this time; the tap alone does it.
  EXPECT_EQ(frame(), (Trace{"w.resumed", "w.focus"}));
  EXPECT_FALSE(app.app().paused());
  EXPECT_TRUE(app.app().focused());
}

TEST_F(ScriptPlayer, LongFrameCatchesUpInOrder) {
  target("a", {0, 0}, 2);
  std::vector<bool> paused;
  InputScriptPlayer player(
      InputScript::parse("0.1 down 270 480\n"
                         "0.2 up 270 480\n"
                         "0.3 pause on\n"
                         "0.4 drag 270 480 300 480 0\n"));
  // With a handler set, a pause step calls it and leaves the app's own state alone.
  player.set_pause_handler([&](bool on) { paused.push_back(on); });
  player.attach(app.app());
  app.step(1.0f);  // everything due at once
  // Steps that are due together fire in script order. A drag of zero duration still keeps its
  // press apart from the rest, so this frame ends with a.down.
  EXPECT_EQ(traced(), (Trace{"a.down", "a.up", "a.click", "a.down"}));
  EXPECT_EQ(paused, (std::vector<bool>{true}));
  EXPECT_FALSE(app.app().paused());  // the handler replaced the app's
  app.step(0.1f);
  // The next frame brings the 30 px move and the release, which completes the drag and the script.
  EXPECT_EQ(traced(), (Trace{"a.down", "a.up", "a.click", "a.down", "a.begin", "a.drag", "a.up", "a.click", "a.end"}));
  EXPECT_TRUE(player.finished());
}

}  // namespace
