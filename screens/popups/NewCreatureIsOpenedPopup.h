#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"
#include "kit/share/ShareCardPart.h"
#include "screens/region/CreatureScrollManager.h"

// Shows the player a creature seen for the first time: its picture, its name and the strip of its region's
// creatures, opened up to this one, ending in what comes after the region (a new region, or the evolution
// choice after region 1). The creature pulses once the window is open.
class NewCreatureIsOpenedPopup : public BasePopup {
  ENGINE_COMPONENT(NewCreatureIsOpenedPopup, "GuiScripts.Popups.NewCreatureIsOpenedPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/NewCreatureIsOpenedPopup";
  static void RegisterTemplate();
  static constexpr int CreaturesInStrip = 6;
  static constexpr const char* OpenSound = "new_creature";

  // Indexed by region + 1: the icon of the region that follows.
  std::array<std::optional<engine::Sprite>, 5> iconsOfRegions;
  engine::Handle<engine::ui::Image> creatureImage;
  engine::Handle<engine::Text> creatureName;
  // The region strip: its creatures, their opened and current marks, and what comes next.
  engine::Handle<engine::GameObject> ageOfCreaturesProgress;
  engine::Handle<CreatureScrollManager> creatureScroll;
  // The strip cells' pictures and current marks, for a look from outside.
  std::vector<engine::Handle<engine::ui::Image>> stripCreatures;
  std::vector<engine::Handle<engine::GameObject>> stripCurrentMarks;
  engine::Handle<engine::ui::Image> regionImageOnTheFirstWindow;
  engine::Handle<engine::GameObject> nextRegionImage;
  engine::Handle<engine::GameObject> nextChooseWayImage;
  // The share button shows once the creature's share card is drawn (creatures above 6).
  engine::Handle<engine::GameObject> shareButton;
  ShareCardPart share;
  static constexpr int FirstSharedCreature = 7;

  void SetData(int idCat);
  int GetIdCat() const { return idCreature; }
  int GetIdRegion() const { return idRegion; }
  void PressOk() { PressYes(); }
  // The share page: the card with the store links, paid with a minute of income; the statistics count it.
  void PressConfirmShare();

  void OnOpenWindowComplete() override;
  void OnCloseWindowComplete() override;

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {
    pulse.kill();
    share.StopWaiting();
  }

 private:
  void FillStrip(int region, int placeInRegion);

  int idCreature = -1;
  int idRegion = -1;
  engine::Tween pulse;
};
