#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The game's process-wide state in one list: every static facade of the game (and the engine's settings
// services) joins once, where its state is defined, with how to put it back; reset_all() then starts a test
// from nothing, whatever facades exist, and ends the game's run before its statics go. Scene objects, routines
// and the frame loop's steps are Application::reset_engine's business, not this. Main thread only.
class ProcessState {
 public:
  // Answers true, so a facade joins from a static initialiser next to its state:
  //   const bool joined = engine::ProcessState::join("PlayerData", &PlayerData::Reset);
  static bool join(std::string name, std::function<void()> reset);
  // Every reset, the latest joiner first. A reset only puts back its own facade's state.
  static void reset_all();
  // The names joined so far, in joining order.
  static std::vector<std::string> members();
};

}  // namespace engine
