#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

// Base of the store tiles that light up when something was bought on them: the highlight shows at once and fades
// out, then the tile is told (AnimateFinished) and takes taps again.
class ShopElement : public engine::Component {
 public:
  engine::Handle<engine::CanvasGroup> highlightImage;

  virtual void AnimateFinished() = 0;
  virtual void Refresh() = 0;
  virtual void Select() = 0;

  // The bought highlight, fading out over that many seconds.
  void AnimateBought(float fadeTime);
  bool IsAnimating() const { return animation.is_active(); }

  void on_destroy() override;

 private:
  engine::Tween animation;
};
