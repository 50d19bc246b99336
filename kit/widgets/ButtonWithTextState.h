#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One choice of a two-choice popup: its picture, text colour and scale follow whether it is the chosen one.
class ButtonWithTextState : public engine::Component {
  ENGINE_COMPONENT(ButtonWithTextState, "GuiScripts.ButtonWithTextState")

 public:
  engine::Handle<engine::ui::Image> buttonImage;
  std::optional<engine::Sprite> activeButtonImageSprite;
  std::optional<engine::Sprite> inactiveButtonImageSprite;
  engine::Handle<engine::Text> buttonText;
  engine::Color activeButtonTextColor = engine::Color::white();
  engine::Color inactiveButtonTextColor = engine::Color::white();
  engine::Handle<engine::Transform> buttonTransform;
  float activeButtonScale = 1;
  float inactiveButtonScale = 1;

  void SetActive(bool isActive);
};
