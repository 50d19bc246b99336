#pragma once

#include <functional>
#include <memory>

class BasePopup;

// Gives back, once after a cloud restore, the coins and diamonds the restored save had spent on improvements (the
// cloud copy carries no improvements). The game's start waits for OnContinue: at once when nothing is due, else
// until the refund popup closes.
class GiveBackLostMoneyManager : public std::enable_shared_from_this<GiveBackLostMoneyManager> {
 public:
  explicit GiveBackLostMoneyManager(std::function<void()> onContinue) : OnContinue(std::move(onContinue)) {}

  void Restore();

  std::function<void()> OnContinue;
  double spendedCoins = 0;
  double spendedDiamonds = 0;

 private:
  void OnPopupClosed(BasePopup* popup);
  void Continue();
};
