#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Display.h"
#include "engine/render/IFontMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutReads.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Measured as drawn, in screen pixels, then brought back to the canvas's units: the font's sizes do not scale in
// proportion, so a box sized at the reference size would be a little narrow for the text on a smaller screen.
float Text::drawn_scale() const {
  RectTransform* rt = rect_transform();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  const float scale = canvas ? screen_scale(*canvas) : 1.f;
  return scale > 0 ? scale : 1.f;
}

Vector2 Text::preferred_size() const {
  if (LayoutReads* reads = LayoutReads::recording()) reads->read(*this);
  const float scale = drawn_scale();
  const Vector2 need = Display::font_metrics().measure(text, font_size * scale, rich_text, 0);
  return {need.x / scale, need.y / scale};
}

float Text::preferred_height(float width) const {
  if (LayoutReads* reads = LayoutReads::recording()) reads->read(*this);
  const float scale = drawn_scale();
  return Display::font_metrics().measure(text, font_size * scale, rich_text, wrap ? width * scale : 0).y / scale;
}

float Text::fitted_font_size() const {
  RectTransform* rt = rect_transform();
  if (!rt || min_font_size <= 0 || min_font_size >= font_size || text.empty()) return font_size;
  // Measured in screen pixels, as drawn: the font's sizes do not scale in proportion.
  Canvas* canvas = rt->canvas();
  const float scale = canvas ? screen_scale(*canvas) : 1.f;
  const Rect rect = rt->rect();
  const Vector2 room{rect.width * scale, rect.height * scale};
  if (fit_.text == text && fit_.font_size == font_size && fit_.min_font_size == min_font_size && fit_.rect == room)
    return fit_.fitted;
  const IFontMetrics& metrics = Display::font_metrics();
  auto fits = [&](float size) {
    Vector2 need = metrics.measure(text, size * scale, rich_text, wrap ? room.x : 0);
    return need.x <= room.x + 0.5f && need.y <= room.y + 0.5f;
  };
  float size = font_size;
  // Steps of 5 %: finer than the eye tells apart, few measures.
  while (size > min_font_size && !fits(size)) size = std::max(min_font_size, size * 0.95f);
  fit_ = Fit{text, font_size, min_font_size, room, size};
  return size;
}

TextItem Text::screen_item(const Canvas& canvas) const {
  TextItem item;
  RectTransform* rt = rect_transform();
  if (!rt) return item;
  ScreenQuad q = screen_quad(rt->rect(), canvas);
  item.text = text;
  item.font_size = fitted_font_size() * screen_scale(canvas);
  item.align = alignment;
  item.vertical_align = vertical_alignment;
  item.box = q.bounds();
  item.rich_text = rich_text;
  item.wrap = wrap;
  item.outline = outline;
  return item;
}

void Text::emit(DrawList& out, const UiDrawContext& ctx) const {
  if (!rect_transform() || !ctx.canvas || text.empty()) return;
  TextItem item = screen_item(*ctx.canvas);
  item.color = final_color(ctx);
  // The rim fades with the text.
  item.outline.a *= item.color.a;
  out.add_text(std::move(item));
}

}  // namespace engine
