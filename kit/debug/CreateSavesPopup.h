#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/debug/SaveNameField.h"

// Asks the name of a new snapshot. Yes and No both remove it.
class CreateSavesPopup : public engine::Component {
  ENGINE_COMPONENT(CreateSavesPopup, "CreateSavesPopup")

 public:
  std::function<void(const std::string& fileName, bool rewriteFile)> ClickYes;
  std::function<void()> ClickNo;
  engine::Handle<SaveNameField> inputField;

  void PressYes();
  void PressNo();
};
