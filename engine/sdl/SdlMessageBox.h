#pragma once

#include <string>

namespace engine {

// A message the player must see before the game stops, in a box of its own (no game window needed). False when
// the desktop could not show one.
bool show_error_box(const std::string& title, const std::string& text);

}  // namespace engine
