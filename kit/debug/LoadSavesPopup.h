#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/debug/SaveNameField.h"

// Asks which snapshot to read. Neither button removes it: the host decides what follows.
class LoadSavesPopup : public engine::Component {
  ENGINE_COMPONENT(LoadSavesPopup, "LoadSavesPopup")

 public:
  std::function<void(const std::string& fileName)> ClickYes;
  std::function<void()> ClickNo;
  engine::Handle<SaveNameField> inputField;

  void PressYes();
  void PressNo();
};
