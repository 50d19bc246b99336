#pragma once

#include <memory>
#include <string>

#include "engine/render/IRenderer.h"

namespace engine {

class SdlWindow;
class SdlFontCache;

struct SdlRendererOptions {
  // Software rasteriser even when a window could have a GPU renderer.
  bool software = false;
  // Where texture paths are looked up (relative paths are joined to it).
  std::string assets_root{};
  std::string font_path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // A renderer with a GPU packs small art and text runs into shared textures, so the quads of a frame batch
  // whatever picture they show; the frame looks the same either way.
  bool pack_textures = true;
  // Leave out the items that cannot change a pixel (transparent, off the frame, under an opaque panel); the
  // frame looks the same either way.
  bool cull_hidden = true;
};

// What the last frame's items cover, in screen pixels counted once per item: drawn, and as every item would be
// drawn without culling. Over the frame's pixels this is its overdraw.
struct FrameCoverage {
  double filled_pixels = 0;
  double all_filled_pixels = 0;
  double frame_pixels = 0;
  std::size_t items = 0;
  std::size_t drawn = 0;
};

// Draws DrawLists with SDL_Renderer, batching runs of items that share a texture (with a GPU, small art, text
// and shapes share a few atlas pages, so most of a frame is one batch). Every frame goes to an off-screen target
// first, so read_pixels (screenshots) answers the frame exactly as it was shown, with or without a window.
// Textures load with SDL2_image and are cached by path; a missing one is logged once and drawn as a magenta box.
// Text runs go through SDL2_ttf and are cached as white glyph textures keyed by text and size, tinted when drawn,
// so a colour change or fade does not render the text again.
class SdlRenderer : public IRenderer {
 public:
  // Draws into the window (null and logged on failure).
  static std::unique_ptr<SdlRenderer> create(SdlWindow& window, const SdlRendererOptions& options = {});
  // No window at all: a software renderer on a surface, for screenshots and tests.
  static std::unique_ptr<SdlRenderer> create_offscreen(int width, int height, const SdlRendererOptions& options = {});
  ~SdlRenderer() override;

  void begin_frame(int width, int height, Color clear_color) override;
  void submit(const DrawList& list) override;
  void end_frame() override;
  Image read_pixels() override;
  Vector2 screen_size() const override;
  const IFontMetrics& font_metrics() const override;

  bool save_screenshot(const std::string& png_path);

  // Name of the SDL backend in use ("software", "opengl", …).
  std::string backend_name() const;
  bool is_software() const;
  // Draw calls sent to SDL in the last finished frame (after batching).
  int last_frame_batches() const;
  std::size_t cached_text_count() const;
  FrameCoverage last_frame_coverage() const;
  void set_cull_hidden(bool on);

 private:
  struct Impl;
  explicit SdlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
