/*
 * Renders the camera to a small image, blurs it and fades it in on a raw image. Blur only hides
 * the target and raises a flag; late_update does the work once and lowers the flag. Both fades go
 * through handles, so they stop touching an image that has been destroyed.
 */
#include "kit/effects/StaticBlur.h"

#include <algorithm>

#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/tween/Tweens.h"

void StaticBlur::awake() {
  instance = engine::Handle<StaticBlur>(this);
  camera = engine::Handle<engine::Camera>(engine::Camera::main());
}

void StaticBlur::start() {
  const engine::Vector2 screen = engine::Display::screen_size();
  // At least one pixel, even on a tiny screen, which leaves 0 free to mean "not measured yet" in
  // late_update.
  width = std::max(1, static_cast<int>(screen.x) / 4);
  height = std::max(1, static_cast<int>(screen.y) / 4);
}

void StaticBlur::Blur(engine::RawImage* target) {
  image = engine::Handle<engine::RawImage>(target);
  // Hidden until the new picture is ready, so an old texture doesn't show meanwhile.
  if (target) target->set_alpha(0);
  requested = true;
}

void StaticBlur::Unblur() {
  engine::Handle<engine::RawImage> target = image;
  if (!target) return;
  engine::tweens::to<float>([target] { return target ? target->alpha() : 0.f; },
                            [target](float a) {
                              if (target) target->set_alpha(a);
                            },
                            0.f, FadeTime)
      .alive_while([target] { return static_cast<bool>(target); });
}

void StaticBlur::late_update() {
  if (!requested) return;
  // Lowered before the checks below: a request that finds no camera or image is dropped, not tried
  // again next frame.
  requested = false;
  if (!camera) camera = engine::Handle<engine::Camera>(engine::Camera::main());
  if (!camera || !image) return;
  // A request can be served before start has measured the screen.
  if (width == 0) start();
  engine::Image picture = engine::RenderSystem::render_to_image(*camera, width, height);
  // Two passes of 7 samples cover the same 7 by 7 square that a single pass would need 49 samples
  // for.
  picture = BlurPass(BlurPass(picture, 0), 1);
  image->texture = engine::Texture::from_image(std::move(picture));
  engine::Handle<engine::RawImage> target = image;
  engine::tweens::to<float>([target] { return target ? target->alpha() : 0.f; },
                            [target](float a) {
                              if (target) target->set_alpha(a);
                            },
                            1.f, FadeTime)
      .alive_while([target] { return static_cast<bool>(target); });
}

// The radius must not be negative, since the average divides by 2 × radius + 1 samples. The source
// stays untouched because each pixel needs its neighbours' unblurred values.
engine::Image StaticBlur::BlurPass(const engine::Image& source, int pass, int radius) {
  const int w = source.width();
  const int h = source.height();
  engine::Image out(w, h);
  const int dx = pass == 0 ? 1 : 0;
  const int dy = pass == 0 ? 0 : 1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum[4] = {0, 0, 0, 0};
      int count = 0;
      for (int k = -radius; k <= radius; ++k) {
        // The edge repeats, so the border keeps its own colour.
        const int sx = std::clamp(x + k * dx, 0, w - 1);
        const int sy = std::clamp(y + k * dy, 0, h - 1);
        const engine::Rgba8 p = source.get_pixel(sx, sy);
        sum[0] += p.r;
        sum[1] += p.g;
        sum[2] += p.b;
        sum[3] += p.a;
        ++count;
      }
      out.set_pixel(x, y,
                    {static_cast<std::uint8_t>(sum[0] / count), static_cast<std::uint8_t>(sum[1] / count),
                     static_cast<std::uint8_t>(sum[2] / count), static_cast<std::uint8_t>(sum[3] / count)});
    }
  return out;
}
