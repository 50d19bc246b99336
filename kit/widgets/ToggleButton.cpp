/*
 * Stores the state, then redraws picture and label from it, skipping whichever is not set.
 */
#include "kit/widgets/ToggleButton.h"

#include "kit/Localizator.h"

void ToggleButton::Toggle(bool value) {
  status = value;
  if (buttonImage) buttonImage->sprite = value ? onStatus : offStatus;
  if (statusText) statusText->set_text(Localizator::Translate(value ? onStatusTextKey : offStatusTextKey));
}
