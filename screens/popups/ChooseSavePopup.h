#pragma once

#include <string>

#include "core/data/SaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/popups/BasePopup.h"
#include "kit/popups/SaveInformation.h"

// Compares a cloud save with the device's and lets the player choose one (0: cloud, 1: device). The popup system
// offers it; no flow of the game opens it yet, and OK only closes it.
class ChooseSavePopup : public BasePopup {
  ENGINE_COMPONENT(ChooseSavePopup, "GuiScripts.Popups.ChooseSavePopup")

 public:
  static constexpr const char* TemplatePath = "Popups/ChooseSavePopup";
  static void RegisterTemplate();

  int32_t idOfChoosing = -1;
  engine::Handle<engine::ui::Image> chooseButton0;
  engine::Handle<engine::ui::Image> chooseButton1;
  engine::Handle<engine::GameObject> okButton;
  engine::Handle<engine::CanvasGroup> okButtonCanvasGroup;
  engine::Handle<SaveInformation> saveInformationCloud;
  engine::Handle<SaveInformation> saveInformationDevice;

  void Init(const SaveData& saveDataCloud, const SaveData& saveDataDevice);
  void Choose(int32_t idWay);
  int32_t GetResult() const { return idOfChoosing; }

  // "yyyy-MM-dd    HH:mm" of a synchronised time, in local time.
  static std::string LocalDateText(double seconds);

  void awake() override { Choose(-1); }

 protected:
  void Initializing() override { Choose(-1); }
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override {}
  void OnOpenWindowComplete() override;
};
