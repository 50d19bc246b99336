#pragma once

#include "engine/core/Component.h"

// A bubble that grows in (0.3 s), and shrinks away at the next touch or click once it has opened.
class Tooltip : public engine::Component {
  ENGINE_COMPONENT(Tooltip, "GuiScripts.Tooltip")

 public:
  static constexpr float AnimationTime = 0.3f;

  // Nothing while it is shown.
  void Show();
  // Nothing while it is hidden or still growing or shrinking.
  void Close();
  bool IsShown() const;

  void update() override;

 private:
  bool IsTweening() const;
};
