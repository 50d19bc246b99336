#pragma once

#include <functional>
#include <utility>

// The refund after a cloud restore, asked for when the game starts: the board's start waits for `onContinue`.
// The refund itself (its popup, the money) lives above core; app/ plugs it in. With nothing plugged in, or when
// nothing is due, the game starts at once.
class CloudRestoreRefund {
 public:
  using Refund = std::function<void(std::function<void()> onContinue)>;

  static void Set(Refund plugged) { refund = std::move(plugged); }
  // Runs the refund when the save's IsGivenBack is false, else `onContinue` at once.
  static void StartGame(std::function<void()> onContinue);

 private:
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline Refund refund;
};
