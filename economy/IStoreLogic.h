#pragma once

#include <string>

#include "core/data/TypeMoney.h"
#include "engine/core/Event.h"

// Purchases; the catalogue and the purchase flow come with the shop.
class IStoreLogic {
 public:
  virtual ~IStoreLogic() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init() = 0;

  // A purchase went through: how many of which money, and the product's id.
  engine::Event<int, TypeMoney, std::string> BuyCompliteEvent;
};
