#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// The snapshot tool's name field. The desktop build has no text entry, so the field steps through offered names
// (the snapshots on disk, and for a new one the next free "snapshot_<n>") with its two arrows.
class SaveNameField : public engine::Component {
  ENGINE_COMPONENT(SaveNameField, "SaveNameField")

 public:
  std::string text;
  engine::Handle<engine::Text> label;

  void Offer(std::vector<std::string> names);
  void Step(int by);
  void SetText(std::string value);

 private:
  std::vector<std::string> offered;
  int index = 0;
};
