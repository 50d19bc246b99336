#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace platform {

// The local store's confirmation over everything: the product, its price, Buy and Cancel.
class LocalPurchaseDialog : public engine::Component {
  ENGINE_COMPONENT(LocalPurchaseDialog, "Platform.LocalPurchaseDialog")

 public:
  static constexpr int SortingOrder = 1100;  // above every canvas of the game and the ads

  // Makes the dialog object; it destroys itself once answered.
  static LocalPurchaseDialog* Open(const std::string& title, const std::string& price,
                                   std::function<void(bool bought)> onAnswer);
  static bool IsOpen();

  void Answer(bool bought);
  void on_destroy() override;

 private:
  std::function<void(bool)> onAnswer;
  bool answered = false;
};

}  // namespace platform
