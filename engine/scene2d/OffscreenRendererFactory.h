#pragma once

#include <memory>

#include "engine/render/IRenderer.h"

namespace engine {

// An off-screen renderer drawing real pixels (defined next to the SDL renderer so no
// SDL header reaches the scene code); null when the platform cannot make one.
std::unique_ptr<IRenderer> make_offscreen_renderer(int width, int height);

}  // namespace engine
