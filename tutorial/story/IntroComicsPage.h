#pragma once

#include "tutorial/story/ComicsPage.h"

// The intro story: the quiet home planet, a box falling from the sky, the first creatures.
class IntroComicsPage : public ComicsPage {
  ENGINE_COMPONENT(IntroComicsPage, "Tutorial.IntroComicsPage")

 public:
  static IntroComicsPage* Build(engine::RectTransform& canvasRoot);

 protected:
  void AnimatePanel() override;

 private:
  void FallingBoxCurve();
};
