#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

class BubbleIndicatorSprites;
namespace engine {
class GameObject;
class Text;
namespace ui {
class Image;
}
}  // namespace engine

// The region-bubble indicator of regions 1 to 3: the count of ready bubbles on its badge, or the recharge timer
// while the region recharges. A tap on a ready indicator releases one bubble as a capsule of the region.
class GoldBubbleIndicator : public engine::Component {
  ENGINE_COMPONENT(GoldBubbleIndicator, "GoldBubbleIndicator")

 public:
  // A ready indicator with bubbles was tapped and the region has room: the region.
  static inline engine::Event<int> OnClickedActive;

  engine::Handle<engine::ui::Image> filledCapsule;
  engine::Handle<engine::GameObject> shineImage;
  engine::Handle<engine::GameObject> timerGameObject;
  engine::Handle<engine::GameObject> badgeGameObject;
  engine::Handle<engine::Text> timerText;
  engine::Handle<engine::Text> countText;
  engine::Handle<BubbleIndicatorSprites> spriteController;

  // chargeTime: the recharge timestamp; fullTime: the charge time.
  void SetValues(double chargeTime, float fullTime, int bubblesLeft, int fullBubbles);
  // The tap.
  void Recharge();
  bool IsReady() const { return ready; }

  void on_destroy() override { OnClickedActive.clear(); }

 private:
  bool ready = false;
  int currentRegion = 0;
  int currentPlanet = 0;

  static inline const bool joinedProcessState =
      engine::ProcessState::join("GoldBubbleIndicator", [] { OnClickedActive.clear(); });
};
