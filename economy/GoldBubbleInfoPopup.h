#pragma once

#include <optional>
#include <vector>

#include "core/data/TypeAdWarning.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/PlainPopup.h"

// The region's bubbles recharge: the time left, and in the experiment a rewarded video that brings the recharge
// half an hour sooner. It closes by itself when the recharge comes.
class GoldBubbleInfoPopup : public PlainPopup {
  ENGINE_COMPONENT(GoldBubbleInfoPopup, "GuiScripts.Popups.GoldBubbleInfoPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/GoldBubbleInfoPopup";
  static constexpr double SkipSeconds = 1800;

  static void RegisterTemplate();

  engine::Handle<engine::ui::Image> bubbleSprite;
  engine::Handle<engine::Text> timerText;
  std::vector<std::optional<engine::Sprite>> bubbleSprites;
  engine::Handle<engine::GameObject> skipTimeButton;
  TypeAdWarning typeAdWarning = TypeAdWarning::SkipBubbleTime;

  void SetData(int idRegion, bool canSkipTime);
  // The skip button.
  void SkipTime();
  void update() override;

 private:
  // The planet whose bubbles are shown (its capsules model, looked up when needed).
  int idPlanet = -1;
  double chargeTime = 0;
  bool isExperiment = false;
  int idRegion = 1;
};
