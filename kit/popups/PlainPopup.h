#pragma once

#include "kit/popups/BasePopup.h"

// A popup whose steps do nothing: its window and the opener's handlers are its whole behaviour.
class PlainPopup : public BasePopup {
 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
};
