#pragma once

#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

class TabButtonSpript;

// What the layers under the main screens ask of the main window: its root for the boosters' parts, the offer
// tab and its button's place, the capsule and egg progress the tutorials point at, the counters the reward
// flights land on, the first region's check.
class IMainWindow {
 public:
  virtual ~IMainWindow() = default;
  virtual engine::Transform* GetRoot() const = 0;
  virtual TabButtonSpript* GetOfferPurchaseTab() const = 0;
  virtual void SetActiveOfferPurchaseButton(bool value) = 0;
  virtual void SetActiveCanvasOfferPurchaseButton(bool value) = 0;
  virtual engine::RectTransform* GetCapsuleProgress() const = 0;
  virtual engine::RectTransform* GetEggProgress() const = 0;
  // Where the offer tab's button is, in the world: the offer popup flies to it.
  virtual engine::Vector3 GetOfferPurchaseButtonPosition() const = 0;
  // The counters' screen points and glows, where reward flights land.
  virtual engine::Vector3 GetDiamondPanelPosition() const = 0;
  virtual engine::Vector3 GetCoinsPanelPosition() const = 0;
  virtual engine::ui::Image* GetCoinsGlowBackGround() const = 0;
  virtual engine::ui::Image* GetDiamondsGlowBackGround() const = 0;
  // The region buttons check whether the first region is full; nothing without them.
  virtual void CheckFullOfTheFirstRegion() = 0;
};
