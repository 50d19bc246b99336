#pragma once

#include <string>

// A transaction delivered to a player who never saved (a new install): only the removal of ads comes back.
class RestorePurchasesScript {
 public:
  static void RestorePurchase(const std::string& id);
};
