#pragma once

#include <string>

#include "core/data/TypeMoney.h"
#include "engine/core/Event.h"

// The real-money store as the game uses it (StoreController::Instance()). A purchase ends with BuyCompliteEvent
// (the catalogue row's count, money and store id), then BuyProcedureEndEvent; a failed or abandoned one with
// BuyProcedureEndEvent alone. Subscribers run in the order they subscribed.
class IStoreLogic {
 public:
  virtual ~IStoreLogic() = default;

  // The purchasing service is initialised.
  engine::Event<> InitedEvent;
  engine::Event<> BuyProcedureEndEvent;
  // A purchase went through: how many of which money, and the product's id.
  engine::Event<int, TypeMoney, std::string> BuyCompliteEvent;

  virtual void Init() = 0;
  // Starts a purchase of the product with that store id.
  virtual void BuyGoods(const std::string& key) = 0;
  // Completes the product with that store id: the video-paid products come straight here.
  virtual void BuyComplite(const std::string& key) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string GetProductLocalizedTitleById(const std::string& key) const = 0;
  virtual std::string GetProductLocalizedDescriptionById(const std::string& key) const = 0;
  virtual std::string GetProductLocalizedPriceById(const std::string& key) const = 0;
  // Sounds of a completed and of an unknown purchase; the latest call wins.
  virtual void SetSounds(const std::string& soundFine, const std::string& soundFatal) = 0;
  virtual void RestorePurchases() = 0;
};
