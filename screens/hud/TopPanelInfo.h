#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/ITopPanel.h"

// The top bar: the coin, income and diamond counters with the settings and store buttons. It can be drawn in
// front of the popups (a shop shows the counters over itself) while its buttons rest.
class TopPanelInfo : public engine::Component, public ITopPanel {
  ENGINE_COMPONENT(TopPanelInfo, "GuiScripts.TopPanelInfo")

 public:
  // Above the popups' canvas while in front (NormalSortingOrder below it otherwise).
  static constexpr int InFrontSortingOrder = 150;

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::GraphicRaycaster> raycaster;
  engine::Handle<engine::Text> coinsText;
  engine::Handle<engine::Text> incomeText;
  engine::Handle<engine::Text> diamondsText;
  // The glowing and the plain background of the diamond counter.
  engine::Handle<engine::GameObject> diamondGlow;
  engine::Handle<engine::GameObject> bgStandart;
  // Where the money box's notices rise: under the bar, on a canvas of its own that stays below the popups.
  engine::Handle<engine::RectTransform> moneyBoxInfoPlace;

  // True: in front of everything, the popups included, with its buttons off; false: back below the popups.
  void SetAsMain(bool isMain) override;
  bool IsMain() const { return isMain; }

  // A "+coins" notice that rises to just under the top bar and fades: the money box paid out.
  void ShowMoneyBoxInfo(double coins) override;
  engine::Transform* GetTopBar() const override;

  void OpenSettingsPopup();
  void OpenCoinsPopup();
  void OpenStoreDiamond();

  // While the experiment "SpaceAndDiamond" runs, the diamond counter glows when the store holds a free reward.
  // The counters' texts are the money panel's (MoneyInformationPanel).
  void update() override;

 private:
  bool isMain = false;
};
