/*
 * Keeps no priority of its own: the two dots' active flags are the state, read back by Shown. A
 * dot that is not set counts as hidden, and showing it does nothing.
 */
#include "kit/widgets/UINotification.h"

#include <stdexcept>

namespace {
bool IsShown(const engine::Handle<engine::GameObject>& dot) { return dot && dot->active_self(); }
void Show(const engine::Handle<engine::GameObject>& dot, bool value) {
  if (dot) dot->set_active(value);
}
}  // namespace

void UINotification::SetPriority(PriorityNotification priority) {
  switch (priority) {
    case PriorityNotification::Off:
      Show(hightPriorityNotification, false);
      Show(lowPriorityNotification, false);
      return;
    case PriorityNotification::Low:
      // With the red dot on, Low also hides the small one, so they do not show together. To step
      // down from High to Low, set Off first.
      Show(lowPriorityNotification, !IsShown(hightPriorityNotification));
      return;
    case PriorityNotification::High:
      Show(hightPriorityNotification, true);
      Show(lowPriorityNotification, false);
      return;
    default:
      throw std::out_of_range("priority: a badge shows Off, Low or High");
  }
}

void UINotification::SetText(const std::string& text) {
  if (textOfNotification) textOfNotification->set_text(text);
}

PriorityNotification UINotification::Shown() const {
  // The red dot is asked first because it outranks the small one.
  if (IsShown(hightPriorityNotification)) return PriorityNotification::High;
  if (IsShown(lowPriorityNotification)) return PriorityNotification::Low;
  return PriorityNotification::Off;
}

std::string UINotification::Text() const { return textOfNotification ? textOfNotification->text : std::string(); }
