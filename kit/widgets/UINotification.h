#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/widgets/PriorityNotification.h"

// A badge: a small dot with a count or "!" and a red dot that outranks it.
class UINotification : public engine::Component {
  ENGINE_COMPONENT(UINotification, "GuiScripts.UINotification")

 public:
  engine::Handle<engine::GameObject> hightPriorityNotification;
  engine::Handle<engine::GameObject> lowPriorityNotification;
  engine::Handle<engine::Text> textOfNotification;

  // Low never hides the red dot; Glow is a button's look and is refused (std::out_of_range naming "priority").
  virtual void SetPriority(PriorityNotification priority);
  void SetText(const std::string& text);

  // What the badge shows now: Off, Low or High.
  PriorityNotification Shown() const;
  std::string Text() const;
};
