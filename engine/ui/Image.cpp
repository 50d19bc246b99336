#include "engine/ui/Image.h"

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
  FillPart part = fill_part(full, *this);
  Rect local = drawn_rect();
  ScreenQuad q = screen_quad(local, *ctx.canvas);
  Color c = final_color(ctx);
  bool textured = sprite && sprite->texture.valid();
  if (!textured && q.axis_aligned() && !q.flip_x && !q.flip_y) {
    out.add_rect(q.bounds(), c);
    return;
  }
  QuadItem item;
  if (textured) {
    item.texture = sprite->texture;
    Rect px = sprite->pixel_rect();
    if (part.u0 > 0 || part.u1 < 1 || part.v0 > 0 || part.v1 < 1) {
      // Texture rows run from the top.
      px = {px.x + part.u0 * px.width, px.y + (1 - part.v1) * px.height, (part.u1 - part.u0) * px.width,
            (part.v1 - part.v0) * px.height};
    }
    item.source = px;
  }
  item.center = q.center;
  item.size = q.size;
  item.rotation = q.rotation;
  item.flip_x = q.flip_x;
  item.flip_y = q.flip_y;
  item.color = c;
  out.add_quad(std::move(item));
}

}  // namespace engine::ui
