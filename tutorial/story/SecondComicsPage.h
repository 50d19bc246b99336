#pragma once

#include "tutorial/story/ComicsPage.h"

// The space story: the ship leaves the full planet, the stars rush by, new worlds glow ahead.
class SecondComicsPage : public ComicsPage {
  ENGINE_COMPONENT(SecondComicsPage, "Tutorial.SecondComicsPage")

 public:
  static SecondComicsPage* Build(engine::RectTransform& canvasRoot);

 protected:
  void AnimatePanel() override;
};
