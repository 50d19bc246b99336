#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "planets/SpaceParticles.h"

// The zoom between a planet and the space map: the map fades in while it shrinks from S to 1 (zoom out), or grows
// back to S while its objects fade (zoom in), with the stream of stars flying past. Real time, late in the frame.
class ZoomAnimation : public engine::Component {
  ENGINE_COMPONENT(ZoomAnimation, "ZoomAnimation")

 public:
  // When the zoom-out has covered the main game.
  static constexpr float CoveredAt = 0.4f;

  float spaceAnimationScale = 3;  // S
  float spaceAnimationTime = 0.6f;  // T
  engine::Ease spaceAnimationEase = engine::Ease::OutQuad;
  engine::Handle<SpaceParticles> particles;
  engine::Handle<engine::CanvasGroup> spaceCanvasGroup;
  engine::Handle<engine::CanvasGroup> objectsCanvasGroup;
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::ui::Image> blocker;
  // The object that scales (the map itself).
  engine::Handle<engine::Transform> zoomed;

  // onFade when the map has faded in (after T); onComplete at CoveredAt seconds.
  void ZoomOut(std::function<void()> onFade, std::function<void()> onComplete);
  // The target is not used: the map zooms about its centre.
  void ZoomIn(engine::Vector2 targetPosition, std::function<void()> onClose);
  // The map fades out over 0.4 T, then onComplete.
  void FinalizeZoomIn(std::function<void()> onComplete);
  void FinalizeZoomOut();
  void FadeSpaceObjects(float alpha, float time, engine::Ease ease);
  float GetZoomFactor() const { return spaceAnimationScale; }

  void SetMapScale(float scale);
  float GetMapScale() const;
  void on_destroy() override;

 private:
  engine::Tween FadeGroup(engine::CanvasGroup* group, float alpha, float time);
  engine::Tween MapScaleTween(float scale, float time);
  void KillTweens();

  bool initialized = false;
  engine::Sequence sequence;
  engine::Tween objectsFade;
  engine::Tween mapFade;
};
