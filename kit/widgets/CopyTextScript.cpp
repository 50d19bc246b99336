/*
 * Polls the first text in late_update and copies it to the second only after a change.
 */
#include "kit/widgets/CopyTextScript.h"

void CopyTextScript::SetText(const std::string& value) {
  if (mytext) mytext->set_text(value);
  if (CopyToText) CopyToText->set_text(value);
}

void CopyTextScript::late_update() {
  if (!mytext || mytext->text == lastValue) return;
  lastValue = mytext->text;
  SetText(lastValue);
}
