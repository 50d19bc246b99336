#pragma once

class DoubleCoinsPopup;

// Double coins for a video: the twenty minutes of double income of the coin currency being played, and the offer
// to watch another video when they run out.
class DoubleMoneyManager {
 public:
  static constexpr double DoubleCoinsSeconds = 1200;
  static constexpr float OfferDelay = 2.0f;

  // Queues the continue offer as a one-at-a-time popup; the queue asks when it picks it whether the player still
  // has no double coins, a video is loaded and the placement is allowed.
  static void TryOpenOfferContinueX2Popup();
  // The reward of every double-coins video: the saved timer of the active currency, the income counted again and
  // the popup that says so.
  static DoubleCoinsPopup* GrantDoubleCoins();
};
