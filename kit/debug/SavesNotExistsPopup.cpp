/*
 * The only button destroys the object that carries the popup.
 */
#include "kit/debug/SavesNotExistsPopup.h"

#include "engine/core/GameObject.h"

void SavesNotExistsPopup::PressOk() { engine::Object::destroy(game_object()); }
