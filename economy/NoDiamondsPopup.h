#pragma once

#include <array>
#include <string>

#include "core/data/TypeMoney.h"
#include "core/store/StoreGoodsKey.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

class StoreElem;

// Says the player lacks the diamonds for what they tried to buy and offers four diamond products, the free
// diamond of a video among them. Any purchase completed while it is open closes it. Its OK closes it; openers
// attach their own actions to its events.
class NoDiamondsPopup : public PlainPopup {
  ENGINE_COMPONENT(NoDiamondsPopup, "GuiScripts.Popups.NoDiamondsPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NoDiamondsPopup";
  static void RegisterTemplate();
  // Opens it through the popup system (nothing without one).
  static NoDiamondsPopup* Open();

  std::array<StoreGoodsKey, 4> GoodsKeys{"Diamond_Free", "diamonds.pack.1", "diamonds.pack.2", "diamonds.pack.3"};
  std::array<engine::Handle<StoreElem>, 4> StoreElems;
  engine::Handle<engine::Text> diamondCount;

  // The purchase-complete handler: the free diamond, then the popup closes.
  void BuyComplite(int count, TypeMoney typeMoney, const std::string& id);

 protected:
  void Initializing() override;
  void Disposing() override;

 private:
  engine::EventToken completeToken = 0;
};
