/*
 * Fills a TextItem from the component's fields, in camera pixels for emit() and at a fixed scale
 * for world_bounds(). The bounds need a real layout pass, because text can reach outside its box.
 * Both paths scale font and box height by the absolute y scale, and box width by the absolute x
 * scale.
 */
#include "engine/scene2d/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/scene2d/Camera.h"

namespace engine {

void TextMesh::emit(DrawList& out, const Camera& camera, float inherited_alpha) const {
  if (text_.empty()) return;
  Color c = color_.with_alpha(color_.a * inherited_alpha);
  if (c.a <= 0) return;
  Vector3 s = transform()->lossy_scale();
  float ppu = camera.pixels_per_unit();
  // A font size of 0.5 at y scale -2 and 100 pixels per unit gives 100 px.
  float px = font_size_ * std::fabs(s.y) * ppu;
  if (px <= 0) return;
  Vector2 box{box_size_.x * std::fabs(s.x) * ppu, box_size_.y * std::fabs(s.y) * ppu};
  Vector2 at = camera.world_to_screen(transform()->position()).xy();
  TextItem t;
  t.text = text_;
  t.font_size = px;
  t.color = c;
  t.align = align_;
  t.vertical_align = vertical_align_;
  t.box = {at.x - box.x / 2, at.y - box.y / 2, box.x, box.y};
  t.rich_text = rich_text_;
  t.wrap = box.x > 0;
  // c.a already includes the inherited alpha, so the rim fades with the glyphs: 0.5 on text at 0.5
  // gives 0.25.
  t.outline = outline_.with_alpha(outline_.a * c.a);
  out.add_text(std::move(t));
}

bool TextMesh::world_bounds(Rect& out) const {
  if (text_.empty()) return false;
  // Measured at 100 px per unit and scaled back, so bounds do not depend on a camera.
  constexpr float kPpu = 100.f;
  Vector3 s = transform()->lossy_scale();
  TextItem t;
  t.text = text_;
  t.font_size = font_size_ * std::fabs(s.y) * kPpu;
  t.align = align_;
  t.vertical_align = vertical_align_;
  t.rich_text = rich_text_;
  t.box = {0, 0, box_size_.x * std::fabs(s.x) * kPpu, box_size_.y * std::fabs(s.y) * kPpu};
  t.box.x = -t.box.width / 2;
  t.box.y = -t.box.height / 2;
  t.wrap = t.box.width > 0;
  TextLayout layout = TextLayout::place(Display::font_metrics(), t);
  // Starting from the box means the bounds can grow past it but never shrink below it; a zero box
  // starts as a single point.
  float x0 = t.box.x, x1 = t.box.x_max(), y0 = t.box.y, y1 = t.box.y_max();
  for (auto& line : layout.lines)
    for (auto& run : line.runs) {
      x0 = std::min(x0, run.position.x);
      x1 = std::max(x1, run.position.x + run.width);
      y1 = std::max(y1, run.position.y);
      y0 = std::min(y0, run.position.y - layout.line_height);
    }
  Vector2 p = transform()->position().xy();
  out = {p.x + x0 / kPpu, p.y + y0 / kPpu, (x1 - x0) / kPpu, (y1 - y0) / kPpu};
  return true;
}

}  // namespace engine
