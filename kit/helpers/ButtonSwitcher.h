/*
 * Keeps a button's on/off state and shows it through whichever parts are assigned. Switch is the
 * one place that changes the state, and it updates the objects, the picture and the texts in the
 * same call.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/Localizator.h"

// An on/off button: its picture and the objects and text of each state.
class ButtonSwitcher : public engine::Component {
  ENGINE_COMPONENT(ButtonSwitcher, "GuiScripts.ButtonSwitcher")

 public:
  engine::Handle<engine::ui::Image> backImageOfButton;
  // Copied to the image as it is, even when empty.
  std::optional<engine::Sprite> spriteOfActivatedButton;
  std::optional<engine::Sprite> spriteOfDisabledButton;
  engine::Handle<engine::GameObject> activatedObject;
  engine::Handle<engine::GameObject> disabledObject;
  engine::Handle<engine::Text> textInfoAboutSwitch;
  engine::Handle<engine::Text> textInfoAboutSwitchCopy;

  // The event name and flag are not used.
  void Switch(bool value, const std::string& /*eventName*/ = "", bool /*sendEvent*/ = false) {
    // An unchanged value isn't skipped, so calling again with the same state refreshes the parts.
    isOn = value;
    if (activatedObject) activatedObject->set_active(value);
    if (disabledObject) disabledObject->set_active(!value);
    if (backImageOfButton) backImageOfButton->sprite = value ? spriteOfActivatedButton : spriteOfDisabledButton;
    // Looked up on each call, so the texts follow a language change only at the next Switch.
    const std::string text = Localizator::Translate(value ? "switchOn" : "switchOff");
    if (textInfoAboutSwitch) textInfoAboutSwitch->set_text(text);
    if (textInfoAboutSwitchCopy) textInfoAboutSwitchCopy->set_text(text);
  }
  bool IsOn() const { return isOn; }

 private:
  // The parts don't reflect this until the first Switch.
  bool isOn = false;
};
