#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/IMainWindow.h"
#include "kit/widgets/TabButtonSpript.h"
#include "screens/region/RegionButtonsController.h"

// The heads-up layer over the board: the region row, the offer tab, the places of the capsule and bubble
// indicators, and where the counters are (the targets of reward flights). A region button press becomes a
// region change here.
class MainGameWindow : public engine::Component, public IMainWindow {
  ENGINE_COMPONENT(MainGameWindow, "GuiScripts.MainGameWindow")

 public:
  // Asked for region -1; nothing listens.
  engine::Event<> ChooseRegionFailedEvent;
  // A region was chosen; the GUI controller starts the change.
  engine::Event<int> ChooseRegionSuccessEvent;

  engine::Handle<RegionButtonsController> regionButtonsController;
  engine::Handle<TabButtonSpript> offerPurchaseTab;
  engine::Handle<engine::Canvas> offerPurchaseTabCanvas;
  // Where the board's capsule and region-bubble indicators sit.
  engine::Handle<engine::RectTransform> capsuleProgress;
  engine::Handle<engine::RectTransform> eggProgress;
  engine::Handle<engine::RectTransform> diamondTextTransform;
  engine::Handle<engine::RectTransform> coinsTextTransform;
  engine::Handle<engine::RectTransform> mergeProgressTarget;
  engine::Handle<engine::ui::Image> coinsGlowBackground;
  engine::Handle<engine::ui::Image> diamondsGlowBackground;

  void Init();
  void start() override;

  void RefreshRegionButtons();
  // Bound to the region buttons, each with its region id.
  void TryChangeRegion(int idRegion);
  void RefreshRegionStoreBoxNotify();
  void SetCanClickOnRegionButtons(bool value);
  void SetActiveOfferPurchaseButton(bool value) override;
  void SetActiveCanvasOfferPurchaseButton(bool value) override;

  RegionButtonsController* GetRegionButtonsController() const { return regionButtonsController.get(); }
  engine::RectTransform* GetCapsuleProgress() const override { return capsuleProgress.get(); }
  engine::RectTransform* GetEggProgress() const override { return eggProgress.get(); }
  engine::Transform* GetRoot() const override { return transform(); }
  TabButtonSpript* GetOfferPurchaseTab() const override { return offerPurchaseTab.get(); }
  void CheckFullOfTheFirstRegion() override;
  engine::ui::Image* GetCoinsGlowBackGround() const override { return coinsGlowBackground.get(); }
  engine::ui::Image* GetDiamondsGlowBackGround() const override { return diamondsGlowBackground.get(); }
  engine::Vector3 GetDiamondPanelPosition() const override { return WorldPosition(diamondTextTransform.get()); }
  engine::Vector3 GetCoinsPanelPosition() const override { return WorldPosition(coinsTextTransform.get()); }
  engine::Vector3 GetProgressPosition() const { return WorldPosition(mergeProgressTarget.get()); }
  engine::Vector3 GetOfferPurchaseButtonPosition() const override;
  // Where the region button `index` and the merge bar show on screen, in the board's world (creatures fly to them);
  // none without the button or a main camera.
  std::optional<engine::Vector3> RegionButtonBoardPoint(int index) const;
  std::optional<engine::Vector3> MergeBarBoardPoint() const { return BoardPoint(mergeProgressTarget.get()); }
  engine::GameObject* GetTheFirstRegionButton() const { return RegionButtonObject(0); }
  engine::GameObject* GetTheSecondRegionButton() const { return RegionButtonObject(1); }

  void on_destroy() override;

 private:
  static engine::Vector3 WorldPosition(const engine::RectTransform* rect);
  static std::optional<engine::Vector3> BoardPoint(const engine::RectTransform* rect);
  engine::GameObject* RegionButtonObject(int index) const;
};
