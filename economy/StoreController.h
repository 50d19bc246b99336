#pragma once

#include "economy/IStoreLogic.h"

// Holds the one store of the process.
class StoreController {
 public:
  static IStoreLogic& Instance();
};
