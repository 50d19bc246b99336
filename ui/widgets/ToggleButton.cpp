/*
 * Records a toggle's state and mirrors it in an image and a translated label.
 */
#include "ui/widgets/ToggleButton.h"

#include "ui/Localizator.h"

void ToggleButton::Toggle(bool value) {
  // Stored even when neither image nor text is set.
  status = value;
  if (buttonImage) buttonImage->sprite = value ? onStatus : offStatus;
  if (statusText) statusText->set_text(Localizator::Translate(value ? onStatusTextKey : offStatusTextKey));
}
