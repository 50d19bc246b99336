#include "engine/ui/Image.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

struct FillPart {
  Rect local;                            // drawn part of the rect
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;  // same part in 0..1 from the bottom-left
};

FillPart fill_part(Rect r, const Image& image) {
  FillPart p{r};
  if (image.type != Image::Type::Filled) return p;
  float a = math::clamp01(image.fill_amount);
  bool horizontal = image.fill_method == Image::FillMethod::Horizontal;
  bool from_end = image.fill_origin == Image::FillOrigin::End;
  if (image.fill_method != Image::FillMethod::Horizontal && image.fill_method != Image::FillMethod::Vertical)
    from_end = false;  // radial fills: drawn as a fill from the bottom
  if (horizontal) {
    p.local.width = r.width * a;
    if (from_end) p.local.x = r.x_max() - p.local.width;
    p.u0 = from_end ? 1 - a : 0;
    p.u1 = from_end ? 1 : a;
  } else {
    p.local.height = r.height * a;
    if (from_end) p.local.y = r.y_max() - p.local.height;
    p.v0 = from_end ? 1 - a : 0;
    p.v1 = from_end ? 1 : a;
  }
  return p;
}

// The nine parts of a sliced sprite over `r`: local rects and their texture pixels. Border widths are
// canvas units of 100 per sprite unit; a rect too small for them shrinks them in proportion.
struct SlicePart {
  Rect local;
  Rect source;
};
std::vector<SlicePart> slice_parts(Rect r, const Sprite& sprite) {
  const Rect px = sprite.pixel_rect();
  const Sprite::Border b = sprite.border;
  const float units = sprite.pixels_per_unit > 0 ? 100.f / sprite.pixels_per_unit : 1.f;
  float l = b.left * units, rr = b.right * units, bo = b.bottom * units, t = b.top * units;
  if (l + rr > r.width && l + rr > 0) {
    const float k = r.width / (l + rr);
    l *= k, rr *= k;
  }
  if (bo + t > r.height && bo + t > 0) {
    const float k = r.height / (bo + t);
    bo *= k, t *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x_max() - rr, r.x_max()};
  const float ys[4] = {r.y, r.y + bo, r.y_max() - t, r.y_max()};
  // Texture columns left to right; rows from the top, so the bottom of the rect is the last row.
  const float sx[4] = {px.x, px.x + b.left, px.x_max() - b.right, px.x_max()};
  const float sy[4] = {px.y_max(), px.y_max() - b.bottom, px.y + b.top, px.y};
  std::vector<SlicePart> parts;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      Rect local{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      Rect source{sx[i], sy[j + 1], sx[i + 1] - sx[i], sy[j] - sy[j + 1]};
      if (local.width <= 0 || local.height <= 0 || source.width <= 0 || source.height <= 0) continue;
      parts.push_back({local, source});
    }
  return parts;
}

}  // namespace

void Image::set_native_size() {
  RectTransform* rt = rect_transform();
  if (!rt || !sprite) return;
  rt->set_size(sprite->size_in_pixels());
}

Rect Image::drawn_rect() const {
  RectTransform* rt = rect_transform();
  if (!rt) return {};
  Rect r = rt->rect();
  if (preserve_aspect && sprite) {
    Vector2 s = sprite->size_in_pixels();
    if (s.x > 0 && s.y > 0 && r.width > 0 && r.height > 0) {
      float aspect = s.x / s.y;
      Vector2 c = r.center();
      if (r.width / r.height > aspect)
        r = {c.x - r.height * aspect / 2, r.y, r.height * aspect, r.height};
      else
        r = {r.x, c.y - r.width / aspect / 2, r.width, r.width / aspect};
    }
  }
  return fill_part(r, *this).local;
}

void Image::emit(DrawList& out, const UiDrawContext& ctx) const {
  RectTransform* rt = rect_transform();
  if (!rt || !ctx.canvas) return;
  if (type == Type::Filled && fill_amount <= 0) return;
  Rect full = rt->rect();
  Color c = final_color(ctx);
  // A path texture has no size until a renderer has loaded it: until then it is drawn whole, which
  // is what makes the renderer load it.
  if (type == Type::Sliced && sprite && sprite->texture.valid() && !sprite->border.empty() &&
      sprite->pixel_rect().width > 0 && sprite->pixel_rect().height > 0) {
    for (const SlicePart& p : slice_parts(full, *sprite))
      out.add_quad(textured_quad(screen_quad(p.local, *ctx.canvas), sprite->texture, p.source, c));
    return;
  }
  FillPart part = fill_part(full, *this);
  Rect local = drawn_rect();
  ScreenQuad q = screen_quad(local, *ctx.canvas);
  bool textured = sprite && sprite->texture.valid();
  if (!textured && q.axis_aligned() && !q.flip_x && !q.flip_y) {
    out.add_rect(q.bounds(), c);
    return;
  }
  Texture texture;
  Rect source{};
  if (textured) {
    texture = sprite->texture;
    source = sprite->pixel_rect();
    if (part.u0 > 0 || part.u1 < 1 || part.v0 > 0 || part.v1 < 1) {
      // Texture rows run from the top.
      source = {source.x + part.u0 * source.width, source.y + (1 - part.v1) * source.height,
                (part.u1 - part.u0) * source.width, (part.v1 - part.v0) * source.height};
    }
  }
  out.add_quad(textured_quad(q, std::move(texture), source, c));
}

}  // namespace engine::ui
