#pragma once

#include "tutorial/story/ComicsPage.h"

// The space story: a ship leaves the planet, the stars rush by, a new world glows ahead.
class SecondComicsPage : public ComicsPage {
  ENGINE_COMPONENT(SecondComicsPage, "Tutorial.SecondComicsPage")

 public:
  static SecondComicsPage* Build(engine::RectTransform& canvasRoot);

 protected:
  void AnimatePanel() override;
};
