#include "economy/StoreController.h"

StoreController& StoreController::Instance() {
  static StoreController instance;
  return instance;
}
