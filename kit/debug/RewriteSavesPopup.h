#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

// Asks before a snapshot overwrites the one of the same name. Yes writes it whole, No keeps the old one.
class RewriteSavesPopup : public engine::Component {
  ENGINE_COMPONENT(RewriteSavesPopup, "RewriteSavesPopup")

 public:
  std::function<void(const std::string& fileName, bool rewriteFile)> ClickYes;
  void FileName(std::string name) { fileName = std::move(name); }
  const std::string& GetFileName() const { return fileName; }

  void PressYes();
  void PressNo();

 private:
  std::string fileName;
};
