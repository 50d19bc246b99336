#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "ui/popups/BasePopup.h"

class Cat;

// Offers to turn a new creature into the next one for a rewarded video. Watched to the end, the creature on the
// board becomes the next creature and the popup shows it; closed early, the offer stays.
class UpgradeCreaturePopup : public BasePopup {
  ENGINE_COMPONENT(UpgradeCreaturePopup, "GuiScripts.Popups.UpgradeCreaturePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/UpgradeCreaturePopup";
  static void RegisterTemplate();
  // Opens it through the popup system for that creature; `onClosed` runs when it has closed.
  static UpgradeCreaturePopup* Open(Cat& creature, std::function<void()> onClosed);

  engine::Handle<engine::GameObject> mainRegion;
  engine::Handle<engine::ui::Image> currentCreature;
  engine::Handle<engine::ui::Image> upgradedCreature;
  engine::Handle<engine::GameObject> videoAdsButton;
  engine::Handle<engine::GameObject> waitAdsButton;
  engine::Handle<engine::GameObject> rewardRegion;
  engine::Handle<engine::ui::Image> rewardImage;

  void SetCreature(Cat& creature);
  // The video button.
  void ShowVA();
  // The offer's close button.
  void Cancel();
  // The result's close button: only once the creature has grown.
  void ClosePopup();
  bool IsFinished() const { return finished; }

  void update() override;

 protected:
  void Initializing() override { VideoCheck(); }
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
  void OnCloseWindowComplete() override;

 private:
  void VideoCheck();
  void VideoClosed();
  void Upgrade();

  engine::Handle<Cat> creature;
  bool finished = false;
  bool upgraded = false;
};
