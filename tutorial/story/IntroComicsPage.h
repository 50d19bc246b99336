#pragma once

#include "tutorial/story/ComicsPage.h"

// The intro story: the keeper reaches a sleeping planet, the first capsule falls, the first creature hatches.
class IntroComicsPage : public ComicsPage {
  ENGINE_COMPONENT(IntroComicsPage, "Tutorial.IntroComicsPage")

 public:
  static IntroComicsPage* Build(engine::RectTransform& canvasRoot);

 protected:
  void AnimatePanel() override;

 private:
  void FallingBoxCurve();
};
