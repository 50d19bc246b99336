#pragma once

#include <string>

#include "core/data/TypeMoney.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessState.h"

// The first to hear of every completed purchase, for the life of the process: money, no-ads and the specials,
// then what the layers above grant for it (PurchaseGrantEvent: the event worlds' amber offers), then a save with a
// cloud copy, which holds all of it.
class StorePurchasesHandler {
 public:
  // The purchase's count, money and product id, before the save.
  static inline engine::Event<int, TypeMoney, std::string> PurchaseGrantEvent;

  static void PurchaseCompliteHandler(int count, TypeMoney typeMoney, const std::string& id);

 private:
  static inline const bool joinedProcessState =
      engine::ProcessState::join("StorePurchasesHandler", [] { PurchaseGrantEvent.clear(); });
};
