#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/localization/LangTexSizeItem.h"

// Picks the font size of its text element by language, once when created: long words of some languages
// need a smaller size to fit. It does not follow later language changes.
class LangTextSize : public engine::Component {
  ENGINE_COMPONENT(LangTextSize, "Localization.LangTextSize")
  ENGINE_CLONEABLE(LangTextSize)

 public:
  int sizeDefault = 14;
  std::vector<LangTexSizeItem> sizes;
  engine::Handle<engine::Text> text;

  LangTextSize() = default;
  LangTextSize(const LangTextSize& other)
      : engine::Component(other), sizeDefault(other.sizeDefault), sizes(other.sizes) {}

  void Refresh();
  void awake() override;
};
