#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

struct CreatureItem;
class TapDragLogic;
namespace engine {
class SpriteRenderer;
}

// One creature on the board, for now its picture at its scale, dragged about the board. Its saved record follows
// where it is put down.
class Cat : public engine::Component {
  ENGINE_COMPONENT(Cat, "Cat")

 public:
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Handle<TapDragLogic> tapDrag;

  void Init(std::shared_ptr<CreatureItem> record);
  const std::shared_ptr<CreatureItem>& GetCreatureItem() const { return creature; }
  void fixed_update() override;
  void on_destroy() override;

 private:
  void RefreshSorting();

  std::shared_ptr<CreatureItem> creature;
  float lastYPosition = 1e9f;
};
