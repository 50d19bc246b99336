#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/popups/PlainPopup.h"

// The end of a new-year event, with a second part that shares its picture for the share reward.
class NewYearEndEventPopup : public PlainPopup {
  ENGINE_COMPONENT(NewYearEndEventPopup, "GameEventSystem.NewYearEndEventPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/Events/NewYearEndEventPopup";
  static constexpr float ChangeTime = 0.4f;
  // The OK button waits while the parts cross over.
  static constexpr float OkButtonBackAt = 0.9f;
  static constexpr const char* SharePriceRow = "sharePrice";
  static void RegisterTemplate();

  engine::Handle<engine::CanvasGroup> firstPartOfPopup;
  engine::Handle<engine::CanvasGroup> secondPartOfPopup;
  engine::Handle<engine::Button> okButton;
  engine::Handle<engine::GameObject> shareButton;
  engine::Handle<engine::ui::Image> shareImageSmallPreview;
  engine::Handle<engine::ui::Image> shareImageBigPreview;
  // 0 shows the first part, 1 the share part.
  float changePartOfWindow = 0;

  void ChangePartOfWindow(float value);
  void PressShare();
  void PressCloseShareWindow();
  void PressConfirmShare();

  void on_destroy() override;

 private:
  void Change(float from, float to, engine::Handle<engine::CanvasGroup> hiddenAtEnd);

  engine::Tween change;
};
