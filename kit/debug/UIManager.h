#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class CreateSavesPopup;
class LoadSavesPopup;
class RewriteSavesPopup;
class SavesNotExistsPopup;
class SnapshotRefusedPopup;

// The save snapshot tool's own small popups, made as children of the manager's object (no popup queue, no
// animation): it sits on a canvas of its own above the game's.
class UIManager : public engine::Component {
  ENGINE_COMPONENT(UIManager, "SaveLoaderUIManager")

 public:
  CreateSavesPopup* OpenCreatePopup();
  LoadSavesPopup* OpenLoadPopup();
  RewriteSavesPopup* OpenRewritePopup();
  SavesNotExistsPopup* OpenNotExistsPopup();
  SnapshotRefusedPopup* OpenRefusedPopup(const std::string& reason);
  // Removes every open popup of the tool.
  void CloseAll();

 private:
  engine::RectTransform* Window(const char* name, float height);
};
