#pragma once

#include "economy/IStoreLogic.h"

class StoreController : public IStoreLogic {
 public:
  static StoreController& Instance();
  bool IsInitialized() const override { return initialized; }
  void Init() override { initialized = true; }

 private:
  bool initialized = false;
};
