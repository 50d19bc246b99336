#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/ISpaceMap.h"

// The space map screen: the player's planets over the starry backdrop and a way back to the board. For now it
// opens and closes; the planet buttons, the purchase and the zoom come with the planets.
class SpaceMap : public engine::Component, public ISpaceMap {
  ENGINE_COMPONENT(SpaceMap, "Planets.SpaceMap")

 public:
  // The template the GUI controller makes the map from.
  static void RegisterTemplate();

  engine::Handle<engine::Canvas> canvas;
  engine::Handle<engine::CanvasScaler> scaler;
  engine::Handle<engine::GraphicRaycaster> raycaster;
  engine::Handle<engine::GameObject> content;

  void Init() override;
  bool IsClosed() const override { return closed; }
  void Show(bool unloadPlanet) override;
  void EnableSpaceCanvas() override { SetCanvas(true); }
  void DisableSpaceCanvas() override { SetCanvas(false); }
  engine::Event<>& OnOpenEvent() override { return openEvent; }
  engine::Event<>& OnCloseEvent() override { return closeEvent; }
  // The way back: the board of the current planet again.
  void Close();

  void on_destroy() override;

 private:
  void SetCanvas(bool on);

  engine::Event<> openEvent;
  engine::Event<> closeEvent;
  bool closed = true;
};
