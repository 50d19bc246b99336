#pragma once

#include "engine/core/Component.h"

// Says that no snapshot has the asked name; its button removes it.
class SavesNotExistsPopup : public engine::Component {
  ENGINE_COMPONENT(SavesNotExistsPopup, "SavesNotExistsPopup")

 public:
  void PressOk();
};
