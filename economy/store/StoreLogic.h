#pragma once

#include <string>

#include "economy/IStoreLogic.h"

// The store the game talks to: every call goes to Store, whose events it raises again as its own.
class StoreLogic : public IStoreLogic {
 public:
  ~StoreLogic() override;

  void Init() override;
  void BuyGoods(const std::string& key) override;
  void BuyComplite(const std::string& key) override;
  bool IsInitialized() const override;
  std::string GetProductLocalizedTitleById(const std::string& key) const override;
  std::string GetProductLocalizedDescriptionById(const std::string& key) const override;
  std::string GetProductLocalizedPriceById(const std::string& key) const override;
  void SetSounds(const std::string& soundFine, const std::string& soundFatal) override;
  void RestorePurchases() override;

 private:
  bool subscribed = false;
};
