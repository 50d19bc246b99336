#pragma once

#include "core/data/TypeAdWarning.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
}

// The heads-up widget of double coins: the countdown of the running twenty minutes, and under the SpaceAndDiamond
// experiment a permanent button that sells them for a video. It also ends a finished timer (until then the
// income stays doubled), counts the income again and queues the offer to continue.
class DoubleCoinsInfoTimer : public engine::Component {
  ENGINE_COMPONENT(DoubleCoinsInfoTimer, "GuiScripts.DoubleCoinsInfoTimer")

 public:
  // The widget on the main window, below the top bar on the right.
  static DoubleCoinsInfoTimer* Build(engine::Transform& mainWindow);

  engine::Handle<engine::ui::Image> fillAmountImage;
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::GameObject> getObject;
  engine::Handle<engine::GameObject> diamondsGlow;
  // What Refresh switches on and off: the widget's body (its own object keeps refreshing).
  engine::Handle<engine::GameObject> body;
  TypeAdWarning typeAdWarning = TypeAdWarning::x2BenefitUpgrade;

  void start() override;

  void Refresh();
  // The widget's button.
  void BuyDoubleCoins();

 private:
  void SetShown(bool value);
  void RemoveDoneTimer();
};
