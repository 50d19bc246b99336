/*
 * Blocks the caller in SDL's error box until the player closes it.
 */
#include "engine/sdl/SdlMessageBox.h"

#include <SDL2/SDL.h>

namespace engine {

bool show_error_box(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
