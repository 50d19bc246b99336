/*
 * Keeps an achievement kind beside handles to the widgets of its button; Init stores the kind and
 * touches none of the widgets.
 */
#pragma once

#include "core/data/TypeAchievement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A developer button for one achievement kind; it only remembers the kind.
class TestButtonAchievement : public engine::Component {
  ENGINE_COMPONENT(TestButtonAchievement, "TestButtonAchievement")

 public:
  engine::Handle<engine::Button> Button;
  engine::Handle<engine::Text> NameText;
  engine::Handle<engine::Text> DescriptionText;
  engine::Handle<engine::ui::Image> IconImage;
  engine::Handle<engine::GameObject> FullText;
  // The braces value-initialise it, so reading it before Init still gives a defined value.
  TypeAchievement typeAchievement{};

  void Init(TypeAchievement type) { typeAchievement = type; }
  void Refresh() {}
  void Achieve() {}
};
