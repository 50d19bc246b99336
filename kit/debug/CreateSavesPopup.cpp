/*
 * Callback and name are copied out before the popup is destroyed, since both are reached through
 * the component; the callback runs last.
 */
#include "kit/debug/CreateSavesPopup.h"

#include "engine/core/GameObject.h"

void CreateSavesPopup::PressYes() {
  auto yes = ClickYes;
  const std::string name = inputField ? inputField->text : std::string();
  engine::Object::destroy(game_object());
  if (yes) yes(name, false);
}

void CreateSavesPopup::PressNo() {
  auto no = ClickNo;
  engine::Object::destroy(game_object());
  if (no) no();
}
