/*
 * Shows an on/off state through paired objects, a sprite and a translated word, skipping whichever
 * handles are unset.
 */
#include "ui/widgets/ButtonSwitcher.h"

#include "ui/Localizator.h"

void ButtonSwitcher::Switch(bool value, const std::string& /*eventName*/, bool /*sendEvent*/) {
  if (onObject) onObject->set_active(value);
  if (offObject) offObject->set_active(!value);
  if (backImageOfButton) backImageOfButton->sprite = value ? spriteOfActivatedButton : spriteOfDisabledButton;
  // Looked up once for both labels; true picks the key switchOn.
  const std::string word = Localizator::Translate(value ? "switchOn" : "switchOff");
  if (textInfoAboutSwitch) textInfoAboutSwitch->set_text(word);
  if (textInfoAboutSwitchCopy) textInfoAboutSwitchCopy->set_text(word);
}
