#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// The fill of the magnet's and the auto-burst's switch: how far its countdown has run.
class FillImageBar : public engine::Component {
  ENGINE_COMPONENT(FillImageBar, "FillImageBar")

 public:
  engine::Handle<engine::ui::Image> imageFill;

  void SetFill(float value) {
    ammount = value;
    if (imageFill) imageFill->set_fill_amount(value);
  }
  float Ammount() const { return ammount; }

 private:
  float ammount = 0;
};
