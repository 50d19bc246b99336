#pragma once

#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/Sprite.h"

namespace engine {

// One frame's draw items in final order: later items paint over earlier ones.
class DrawList {
 public:
  void clear() { items_.clear(); }
  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  void reserve(std::size_t n) { items_.reserve(n); }

  const std::vector<DrawItem>& items() const { return items_; }
  const DrawItem& operator[](std::size_t i) const { return items_[i]; }

  void add(DrawItem item) { items_.push_back(std::move(item)); }
  QuadItem& add_quad(QuadItem item) { return std::get<QuadItem>(items_.emplace_back(std::move(item))); }
  void add_rect(Rect rect, Color color) { items_.emplace_back(RectItem{rect, color}); }
  void add_circle(Vector2 center, float radius, Color color) { items_.emplace_back(CircleItem{center, radius, color}); }
  TextItem& add_text(TextItem item) { return std::get<TextItem>(items_.emplace_back(std::move(item))); }
  void push_clip(Rect rect) { items_.emplace_back(PushClipItem{rect}); }
  void pop_clip() { items_.emplace_back(PopClipItem{}); }

  // A sprite whose pivot sits at `position`, drawn `size` pixels large (the sprite's own
  // pixel size when zero) and rotated around its pivot.
  QuadItem& add_sprite(const Sprite& sprite, Vector2 position, Vector2 size = {}, float rotation = 0,
                       Color color = Color::white(), bool flip_x = false, bool flip_y = false);

  // Items of one kind, in order (for tests and tools).
  template <class T>
  std::vector<const T*> all_of() const {
    std::vector<const T*> out;
    for (const auto& item : items_)
      if (auto* p = std::get_if<T>(&item)) out.push_back(p);
    return out;
  }

 private:
  std::vector<DrawItem> items_;
};

}  // namespace engine
