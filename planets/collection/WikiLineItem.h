#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

// A line of the collection's tree, leading to a cell: lit with its glow (its first child) once the cell is open.
class WikiLineItem : public engine::Component {
  ENGINE_COMPONENT(WikiLineItem, "GuiScripts.WikiLineItem")

 public:
  engine::Color activeLineColor{1, 1, 1, 1};
  engine::Color inactiveLineColor{1, 1, 1, 0.8f};

  void SetActive(bool value);
  bool IsActive() const { return isActive; }

 private:
  engine::Handle<engine::ui::Image> lineImage;
  engine::Handle<engine::GameObject> lineGlow;
  bool found = false;
  bool isActive = false;
};
