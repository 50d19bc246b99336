#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// German words run long: its own font size, set once when created.
class SizeTextGerman : public engine::Component {
  ENGINE_COMPONENT(SizeTextGerman, "Localization.SizeTextGerman")
  ENGINE_CLONEABLE(SizeTextGerman)

 public:
  int sizeDefault = 14;
  int size = 14;  // for German
  engine::Handle<engine::Text> text;

  SizeTextGerman() = default;
  SizeTextGerman(const SizeTextGerman& other)
      : engine::Component(other), sizeDefault(other.sizeDefault), size(other.size) {}

  void Refresh();
  void awake() override;
};
