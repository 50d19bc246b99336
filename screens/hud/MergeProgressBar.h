#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/effects/ScalingProgressBar.h"
#include "screens/hud/LevelProgressTooltip.h"

// The merge bar of the top panel: the current planet's level and its merges towards the next one. A waiting
// level makes its glow pulse and, 10 s of real time later, the tooltip invites the player to tap; the tap takes
// the level.
class MergeProgressBar : public engine::Component {
  ENGINE_COMPONENT(MergeProgressBar, "GuiScripts.MergeProgressBar")

 public:
  static constexpr float TooltipDelay = 10;

  engine::Handle<ScalingProgressBar> scalingProgressBar;
  engine::Handle<engine::ui::Image> levelBadgeImage;
  engine::Handle<engine::Text> levelBadgeText;
  // 0: no level waits; 1: one waits.
  std::vector<std::optional<engine::Sprite>> levelBadgeSprites;
  engine::Handle<engine::GameObject> progressGlow;
  engine::Handle<LevelProgressTooltip> tooltip;
  engine::Handle<engine::RectTransform> backGroundRectOfTopPanel;
  float heightBackGroundWithoutMergeScale = 0;
  float heightBackGroundWithMergeScale = 0;

  void start() override;
  void on_enable() override { UpdateValue(); }
  void on_disable() override { StopLooping(); }
  void on_destroy() override;

  void UpdateValue();
  // The tap on the bar.
  void CheckStatus();
  void CancelTooltip() { canceled = true; }
  void CheckBackGround(bool isSizeHight);
  void SetEnabled(bool enabled);
  void AnimateBar(bool value);
  void StopLooping();
  void ScheduleTooltip();

  bool IsGlowPulsing() const { return loopScaleSequence.is_active(); }
  bool IsTooltipScheduled() const { return !canceled; }

 private:
  void Subscribe();

  engine::Vector3 defaultScale{0, 0, 0};
  bool canceled = true;
  engine::Sequence loopScaleSequence;
  engine::Tween scheduledTooltip;
  // On the current planet's progress.
  engine::Subscription progressChange;
};
