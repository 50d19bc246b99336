#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// An on/off button of an improvement (magnet, auto-burst): its two looks and the "on"/"off" word.
class ButtonSwitcher : public engine::Component {
  ENGINE_COMPONENT(ButtonSwitcher, "GuiScripts.ButtonSwitcher")

 public:
  engine::Handle<engine::ui::Image> backImageOfButton;
  std::optional<engine::Sprite> spriteOfActivatedButton;
  std::optional<engine::Sprite> spriteOfDisabledButton;
  engine::Handle<engine::GameObject> onObject;
  engine::Handle<engine::GameObject> offObject;
  engine::Handle<engine::Text> textInfoAboutSwitch;
  engine::Handle<engine::Text> textInfoAboutSwitchCopy;

  // The event name and flag are kept for the callers and not used.
  void Switch(bool value, const std::string& eventName = "", bool sendEvent = false);
};
