/*
 * Yes copies callback and name, destroys the popup, then reports rewriteFile as true.
 */
#include "kit/debug/RewriteSavesPopup.h"

#include "engine/core/GameObject.h"

void RewriteSavesPopup::PressYes() {
  auto yes = ClickYes;
  const std::string name = fileName;
  engine::Object::destroy(game_object());
  if (yes) yes(name, true);
}

void RewriteSavesPopup::PressNo() { engine::Object::destroy(game_object()); }
