#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/traits/TypeGameEvent.h"
#include "events/world/hud/AmbersInfo.h"
#include "events/world/hud/BuyEggButton.h"
#include "events/world/hud/ScoreChangedInfoManager.h"
#include "events/world/hud/UICorrector.h"
#include "events/world/widgets/ScoreProgressBar.h"
#include "events/world/widgets/X2ClickIndicator.h"
#include "kit/settings/SettingsController.h"

class CompliteEvolutionChecker;
class EventDataWrapper;
class EventWorldController;

// A world's head-up display, built in code under the world screen's "Hud" object (stretched over a canvas of
// 1080 x 1920 reference units): the amber panel at the top with its store entries, the way back to the map at the
// top left and the collection (and the world's information, where it has one) at the top right, the score bar with its
// "+" texts below the amber, the tap-boost tab on the left edge and the egg button at the bottom. Once the evolution is
// complete the amber panels give way to the finished panel and the egg button to the rebuild button. The buttons act on
// the world's controller.
class WorldHud : public engine::Component {
  ENGINE_COMPONENT(WorldHud, "GameEventSystem.WorldHud")

 public:
  static constexpr float ScorePanelY = -330;
  // The tap-boost tab's height above the screen's middle: level with the first offer's tab on the right edge.
  static constexpr float X2TabY = 330;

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
  engine::Handle<ScoreProgressBar> scoreProgressBar;
  engine::Handle<X2ClickIndicator> x2ClickIndicator;
  engine::Handle<engine::Button> closeButton;
  engine::Handle<engine::Button> collectionButton;
  // A world whose start popup also informs (BugsWorld): that popup again, under the collection.
  engine::Handle<engine::Button> infoButton;
  // The world covers the top bar and its settings: the sound and music switches have a button of their own here.
  engine::Handle<engine::Button> settingsButton;
  engine::Handle<SettingsController> settingsPanel;
  // Shown instead of the amber panels and the egg button while the evolution is complete.
  engine::Handle<engine::GameObject> evolutionFinishedPanel;
  engine::Handle<engine::Button> rebuildButton;
  engine::Handle<CompliteEvolutionChecker> evolutionChecker;

  // The controller the HUD sits under, else the world's registered one (a HUD built on its own).
  EventWorldController* Controller() const;

  // The world's amber products first in the store.
  void OpenAmberStore();
  // The egg button's picture from the world's art.
  void RefreshEggPicture();

  void on_enable() override { RefreshEggPicture(); }

 private:
};
