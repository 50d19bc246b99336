#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class RectTransform;

// Sizes its rect to its content: the layout group's or text's preferred size.
class ContentSizeFitter : public Component {
  ENGINE_COMPONENT(ContentSizeFitter, "Engine.UI.ContentSizeFitter")
  ENGINE_CLONEABLE(ContentSizeFitter)

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter&) = default;

  // MinSize is treated as the preferred size: we have no separate minimum.
  FitMode horizontal_fit = FitMode::Unconstrained;
  FitMode vertical_fit = FitMode::Unconstrained;

  void fit(RectTransform& rt);
};

}  // namespace engine
