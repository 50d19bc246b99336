#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// Shows a story comic page once per player. The pages and their panels come with the tutorial; until then a
// page that may show is left for later and stays unseen.
class ComicsController : public engine::Component {
  ENGINE_COMPONENT(ComicsController, "Tutorial.ComicsController")

 public:
  // None before the main scene's set-up has run Init.
  static ComicsController* Instance() { return instance.get(); }

  void Init() { instance = engine::Handle<ComicsController>(this); }
  void ShowComicsPage(int page);

 private:
  static inline engine::Handle<ComicsController> instance;
};
