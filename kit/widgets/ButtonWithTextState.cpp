/*
 * Switches a button's sprite, text colour and uniform scale between two stored looks; a part whose
 * handle is empty is skipped.
 */
#include "kit/widgets/ButtonWithTextState.h"

void ButtonWithTextState::SetActive(bool isActive) {
  if (buttonImage) buttonImage->sprite = isActive ? activeButtonImageSprite : inactiveButtonImageSprite;
  if (buttonText) buttonText->color = isActive ? activeButtonTextColor : inactiveButtonTextColor;
  if (buttonTransform) {
    const float s = isActive ? activeButtonScale : inactiveButtonScale;
    buttonTransform->set_local_scale({s, s, s});
  }
}
