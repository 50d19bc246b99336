#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// Asks before a cloud save replaces the progress on the device. Load shows the waiting view ("Loading" with
// running dots) until the game quits restored; a restore that fails shows why, and OK closes it.
class ConfirmSaveLoadingPopup : public BasePopup {
  ENGINE_COMPONENT(ConfirmSaveLoadingPopup, "GuiScripts.Popups.ConfirmSaveLoadingPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/ConfirmSaveLoadingPopup";
  static constexpr float LoadingStep = 0.2f;

  static void RegisterTemplate();

  engine::Event<> LoadPressEvent;

  engine::Handle<engine::GameObject> dialogWindow;
  engine::Handle<engine::GameObject> loadingWindow;
  engine::Handle<engine::GameObject> failedWindow;
  engine::Handle<engine::Text> loadingText;

  // The load button.
  void PressLoad();
  // The OK of the failure view.
  void PressFailedOk();
  // The translation of "loading" without its last three characters, which the dots replace.
  static std::string LoadingBase();
  bool IsLoadingShown() const;

 protected:
  void Initializing() override {}
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;
  void OnOpenWindowComplete() override;

 private:
  void ShowLoading();
  void ShowFailed();
  engine::Routine Loading();

  bool loading = false;
  engine::RoutineHandle loadingRoutine;
};
