#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CanvasGroup;

// Base of the widgets: the interactable switch (and that of the CanvasGroups above) and
// the press / disabled colour tint of the target graphic.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Color normal_color = Color::white();
  Color pressed_color{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};
  // The graphic that shows the tint; the Graphic on this object when empty.
  Handle<Graphic> target_graphic;

  // Own switch, the groups above, and enabled on an active object.
  bool is_interactable() const;
  bool is_pressed() const { return pressed_; }

  void on_pointer_down(PointerEventData& data) override;
  void on_pointer_up(PointerEventData& data) override;
  void late_update() override { refresh_tint(); }
  void on_enable() override { refresh_tint(); }
  void on_disable() override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);
  void refresh_tint();

 private:
  // The groups above allow interaction; the groups are looked up again only when the tree's shape changed.
  bool groups_allow();

  bool pressed_ = false;
  // The first CanvasGroup of this object and of each one above, nearest first, as the tree stood at
  // groups_structure_ (a TreeStructure generation); their switches are read when asked.
  std::vector<CanvasGroup*> groups_;
  std::uint64_t groups_structure_ = 0;
};

}  // namespace engine
