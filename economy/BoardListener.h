#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The economy's side of what the board tells (BoardEvents): the store's timers at the board's start, its
// completed purchases once the game started, the capsule boost's popup, the strange chest's reward, the creature
// upgrade's offer, the x2 coins' continue offer and the region bubbles' popups. Made with the main scene; it
// listens from then until the scene goes.
class BoardListener : public engine::Component {
  ENGINE_COMPONENT(BoardListener, "BoardListener")

 public:
  // Listens at once: the board initialises before this object wakes.
  static BoardListener* Build();

  void on_destroy() override;

 private:
  void Listen();
  void ListenToPurchases();

  engine::EventToken purchasesToken = 0;
};
