#include "board/Cat.h"

#include <cmath>

#include "board/TapDragLogic.h"
#include "core/data/CreatureItem.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace {
// Creatures and capsules share one drawing order: 20004 at y 0, a thousand steps per unit.
constexpr int kSortingBase = 20004;
}  // namespace

void Cat::Init(std::shared_ptr<CreatureItem> record) {
  creature = std::move(record);
  lastYPosition = 1e9f;
  if (TapDragLogic* drag = tapDrag.get()) {
    drag->EndDragEvent.remove_all_of(this);
    engine::Handle<Cat> self(this);
    drag->EndDragEvent.add(this, [self] {
      if (!self || !self->creature) return;
      self->creature->Position = std::make_shared<MyVector3>(self->transform()->local_position());
    });
  }
  RefreshSorting();
}

void Cat::fixed_update() {
  if (std::fabs(lastYPosition - transform()->local_position().y) > 0.1f) RefreshSorting();
}

void Cat::RefreshSorting() {
  lastYPosition = transform()->local_position().y;
  if (engine::SpriteRenderer* s = sprite.get())
    s->set_sorting_order(kSortingBase - static_cast<int>(std::nearbyint(lastYPosition * 1000)));
}

void Cat::on_destroy() {
  if (TapDragLogic* drag = tapDrag.get()) drag->EndDragEvent.remove_all_of(this);
}
