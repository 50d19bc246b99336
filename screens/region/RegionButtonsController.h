#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/region/RegionButton.h"

// The row of region buttons of the main window (index = region id) with the arrow under the region shown.
class RegionButtonsController : public engine::Component {
  ENGINE_COMPONENT(RegionButtonsController, "GuiScripts.RegionButtonsController")

 public:
  static constexpr int NumberOfButtons = 5;
  // Between the centres of two buttons, in canvas units.
  static constexpr float ButtonSpacing = 175;
  static constexpr float ArrowSeconds = 0.5f;

  std::vector<engine::Handle<RegionButton>> regionButtons;
  engine::Handle<engine::RectTransform> arrow;
  engine::Handle<engine::CanvasGroup> buttonsContainer;
  engine::Handle<engine::GameObject> lockButton;
  // The backgrounds of the region shown, of a region visited before and of a region never shown yet.
  std::optional<engine::Sprite> enabledButtonSprite;
  std::optional<engine::Sprite> disabledButtonSprite;
  std::optional<engine::Sprite> newAgeButtonSprite;

  // The first numberOfButtons buttons; the row itself shows only when there is at least one.
  void ShowButtons(int numberOfButtons);
  // The lock button stays hidden, whatever the index.
  void ShowLockButton(int idLockedRegion);
  // Every opened region's button shows whether it was visited (a new one glows); the given one is the current,
  // and the arrow moves under it, over 0.5 s with withAnim.
  void SetActiveRegionButton(int idRegionButton, bool withAnim);
  int GetActiveRegionButton() const { return activeButton; }
  void SetCanClickOnButton(bool value);
  bool CanClickOnButton() const { return buttonsContainer && buttonsContainer->interactable; }
  void SetRaycastButtonsContainer(bool value);
  // Each button but the current region's shows the bought store boxes waiting in its region.
  void RefreshStoreBoxNotify();
  // Region 0's button calls the player while another region is shown and region 0 is full.
  void CheckFullOfTheFirstRegion();
  const std::vector<engine::Handle<RegionButton>>& GetRegionButtons() const { return regionButtons; }

  void on_destroy() override { arrowTween.kill(); }

 private:
  engine::Tween arrowTween;
  int activeButton = -1;
};
