/*
 * OK destroys the popup's object; no callback follows.
 */
#include "kit/debug/SnapshotRefusedPopup.h"

#include "engine/core/GameObject.h"

void SnapshotRefusedPopup::PressOk() { engine::Object::destroy(game_object()); }
