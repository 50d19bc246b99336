#include "engine/ui/RawImage.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::emit(DrawList& out, const UiDrawContext& ctx) const {
  RectTransform* rt = rect_transform();
  if (!rt || !ctx.canvas) return;
  ScreenQuad q = screen_quad(rt->rect(), *ctx.canvas);
  Color c = final_color(ctx);
  if (!texture.valid()) {
    if (q.axis_aligned()) {
      out.add_rect(q.bounds(), c);
      return;
    }
  }
  Rect source{};
  bool whole = uv_rect == Rect{0, 0, 1, 1};
  float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  // Path textures report no size until loaded; the whole texture is the best we can say then.
  if (!whole && w > 0 && h > 0)
    source = {uv_rect.x * w, (1 - uv_rect.y - uv_rect.height) * h, uv_rect.width * w, uv_rect.height * h};
  // A texture scrolled sideways repeats: what runs past its right edge comes in again from its left.
  const float past = uv_rect.x + uv_rect.width - 1;
  if (past > 1e-4f && past < uv_rect.width && w > 0 && h > 0 && q.axis_aligned() && !q.flip_x) {
    const float first = (uv_rect.width - past) / uv_rect.width;
    ScreenQuad left = q, right = q;
    left.size.x = q.size.x * first;
    left.center.x = q.center.x - q.size.x / 2 + left.size.x / 2;
    right.size.x = q.size.x - left.size.x;
    right.center.x = q.center.x + q.size.x / 2 - right.size.x / 2;
    out.add_quad(textured_quad(left, texture, {source.x, source.y, (1 - uv_rect.x) * w, source.height}, c));
    out.add_quad(textured_quad(right, texture, {0, source.y, past * w, source.height}, c));
    return;
  }
  out.add_quad(textured_quad(q, texture, source, c));
}

}  // namespace engine
