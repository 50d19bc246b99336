#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/world/TypeGameEvent.h"
#include "events/world/hud/AmbersInfo.h"
#include "events/world/hud/BuyEggButton.h"
#include "events/world/hud/ScoreChangedInfoManager.h"
#include "events/world/hud/UICorrector.h"

class EventDataWrapper;

// A world's head-up display, built in code under the world screen's "Hud" object (stretched over a canvas of
// 1080 x 1920 reference units): the amber panel at the top with its store entries, the way back to the map at the
// top left, the score panel's place with its "+" texts below the amber, and the egg button at the bottom.
class WorldHud : public engine::Component {
  ENGINE_COMPONENT(WorldHud, "GameEventSystem.WorldHud")

 public:
  static constexpr float ScorePanelY = -330;

  // Builds the HUD of `world` under `hud` and binds its amber panel; the egg button waits for the controller's
  // Init, the close button for its click.
  static WorldHud* Build(engine::GameObject& hud, TypeGameEvent world);

  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;
  engine::Handle<AmbersInfo> ambersInfo;
  engine::Handle<BuyEggButton> buyEggButton;
  // The egg's picture: the world's own once its art is current.
  engine::Handle<engine::ui::Image> eggImage;
  // None for a world without score texts.
  engine::Handle<ScoreChangedInfoManager> scoreChangedInfo;
  engine::Handle<UICorrector> corrector;
  // Where the world's score panel goes.
  engine::Handle<engine::GameObject> scorePanel;
  engine::Handle<engine::Button> closeButton;

  // The world's amber products first in the store.
  void OpenAmberStore();
  // The egg button's picture from the world's art.
  void RefreshEggPicture();

  void on_enable() override { RefreshEggPicture(); }
  void on_destroy() override;

 private:
  // Null once the event save was replaced.
  EventDataWrapper* Data() const;

  EventDataWrapper* scoreSource = nullptr;
};
