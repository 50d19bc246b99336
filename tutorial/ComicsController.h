#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Canvas;
class CanvasScaler;
class GraphicRaycaster;
}  // namespace engine
class ComicsPage;

// Shows a story comic page once per player: page 0 the intro at a new player's first start, page 1 the space
// page at the first opening of the space map. The story character goes on when a page ends.
class ComicsController : public engine::Component {
  ENGINE_COMPONENT(ComicsController, "Tutorial.ComicsController")

 public:
  static constexpr float NarrativeDelay = 1.8f;

  // None before the main scene's set-up has run Init.
  static ComicsController* Instance() { return instance.get(); }

  // The comics canvas with its two pages on this controller's object, switched off.
  void BuildPages();
  // Also hears the board's start (the comics' once-only state, then page 0) and the space screen (page 1).
  void Init();
  void ShowComicsPage(int page);

  ComicsPage* Page(int page) const;
  bool IsShowing() const;

 private:
  void PageFinished(int page);
  void TrySpaceStep();

  static inline engine::Handle<ComicsController> instance;
  std::vector<engine::Handle<ComicsPage>> pages;
  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::CanvasScaler> canvasScaler;
  engine::Handle<engine::GraphicRaycaster> graphicRaycaster;
  bool waitingForSpaceStep = false;
  engine::Subscription stateDue, pageDue, spaceShown;
  // While the space step waits for the popups to close.
  engine::Subscription popupsChanging;
};
