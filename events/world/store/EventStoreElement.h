#pragma once

#include <optional>

#include "economy/shops/ShopElement.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

// One tile of a world's amber store: a fixed price in diamonds for `factor` seconds of the world's amber income.
// A tap is taken once until the bought highlight has faded.
class EventStoreElement : public ShopElement {
  ENGINE_COMPONENT(EventStoreElement, "EventStoreElement")

 public:
  TypeGameEvent world = TypeGameEvent::WorldOfRaptors;
  int factor = 0;
  int diamondPrice = 0;
  engine::Handle<engine::Text> amberCountText;
  engine::Handle<engine::Text> diamondPriceText;
  engine::Handle<engine::ui::Image> buyButtonBackImage;
  engine::Handle<engine::Button> buyButtonComponent;
  std::optional<engine::Sprite> unlockedButtonSprite;
  std::optional<engine::Sprite> lockedButtonSprite;

  engine::Event<EventStoreElement*> OnClicked;

  int DiamondPrice() const { return diamondPrice; }
  // The world's amber per second now, times the factor.
  double AmberValue() const;
  // What the tile shows for that amber: a whole number, halves to the even neighbour.
  static double ShownAmber(double amber);
  bool IsDisabled() const { return disabled; }

  void Init(std::function<void(EventStoreElement*)> onClick);
  void SetEnabled(bool enabled);
  void BuyFinished() { disabled = false; }

  void AnimateFinished() override;
  void Refresh() override;
  // The buy button.
  void Select() override;

 private:
  bool disabled = false;
};
