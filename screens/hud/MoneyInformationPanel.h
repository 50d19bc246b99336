#pragma once

#include <string>

#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "kit/widgets/UINotification.h"

// The money block of the top bar: the coins of the active currency, the income per second (yellow under the x2
// booster) and the diamonds, each refreshed when it changes, and the store's badge.
class MoneyInformationPanel : public engine::Component {
  ENGINE_COMPONENT(MoneyInformationPanel, "GuiScripts.MoneyInformationPanel")

 public:
  static constexpr engine::Color BoostedIncomeColor{1, 0.92156863f, 0.015686275f, 1};

  engine::Handle<engine::Text> nowCoinsInfoText;
  engine::Handle<engine::Text> coinsPerSecondInfoText;
  engine::Handle<engine::Text> diamondsInfoText;
  engine::Handle<UINotification> notification;

  void start() override;

  void RefreshNowCoins();
  void RefreshNowCoins(int /*id*/) { RefreshNowCoins(); }
  void RefreshNowDiamonds();
  // -1: the current planet.
  void RefreshCoinsPerSecond(int planetId = -1);
  void RefreshShopNotification();
  void MoneyChanged(double countChanged, TypeMoney typeMoney);

  // Whole coins first, then shortened: 1 234.9 shows as 1.23K.
  static std::string IncomeText(double income);
};
