#include "engine/ui/Text.h"

#include "engine/render/Display.h"
#include "engine/render/IFontMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Text::preferred_size() const { return Display::font_metrics().measure(text, font_size, rich_text, 0); }

float Text::preferred_height(float width) const {
  return Display::font_metrics().measure(text, font_size, rich_text, wrap ? width : 0).y;
}

void Text::emit(DrawList& out, const UiDrawContext& ctx) const {
  RectTransform* rt = rect_transform();
  if (!rt || !ctx.canvas || text.empty()) return;
  ScreenQuad q = screen_quad(rt->rect(), *ctx.canvas);
  TextItem item;
  item.text = text;
  item.font_size = font_size * screen_scale(*ctx.canvas);
  item.color = final_color(ctx);
  item.align = alignment;
  item.vertical_align = vertical_alignment;
  item.box = q.bounds();
  item.rich_text = rich_text;
  item.wrap = wrap;
  out.add_text(std::move(item));
}

}  // namespace engine
