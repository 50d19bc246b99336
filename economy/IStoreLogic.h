#pragma once

// Purchases; the catalogue and the purchase flow come with the shop.
class IStoreLogic {
 public:
  virtual ~IStoreLogic() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init() = 0;
};
