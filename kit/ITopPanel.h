#pragma once

namespace engine {
class Transform;
}

// What the layers under the main screens ask of the top bar (the money counters' canvas): to come in front of a
// popup, to show the money box's coins, where the bar is.
class ITopPanel {
 public:
  // The bar's canvas order behind popups; the space map draws just under it.
  static constexpr int NormalSortingOrder = 10;

  virtual ~ITopPanel() = default;
  // In front of the popups (true) or back at its normal order.
  virtual void SetAsMain(bool isMain) = 0;
  virtual void ShowMoneyBoxInfo(double coins) = 0;
  // The bar's own rectangle; null before the layout built it.
  virtual engine::Transform* GetTopBar() const = 0;
};
