/*
 * Gives callers an SDL off-screen renderer they own, seen only as an IRenderer.
 */
#include "engine/scene2d/OffscreenRendererFactory.h"

#include "engine/sdl/SdlRenderer.h"

namespace engine {

std::unique_ptr<IRenderer> make_offscreen_renderer(int width, int height) {
  return SdlRenderer::create_offscreen(width, height);
}

}  // namespace engine
