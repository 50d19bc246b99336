#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/traits/TypeGameEvent.h"

class EventDataWrapper;

// A world's amber panel: the amber held, the amber earned a second, and the ways into the world's amber store,
// usable while the world earns and fewer than 128 first creatures were laid since the evolution last started.
class AmbersInfo : public engine::Component {
  ENGINE_COMPONENT(AmbersInfo, "GameEventSystem.AmbersInfo")

 public:
  engine::Handle<engine::Text> nowAmberInfoText;
  engine::Handle<engine::Text> ambersPerSecondInfoText;
  engine::Handle<engine::Button> storeButton;
  engine::Handle<engine::Button> storeButton2;
  engine::Handle<engine::GameObject> storePlus;
  // Lit by the reward flight when amber flies in.
  engine::Handle<engine::ui::Image> glowBackGround;

  engine::ui::Image* GetGlowBackGround() const { return glowBackGround.get(); }
  // Takes the world's wrapper, follows its amber and its rate, and shows both.
  void Bind(TypeGameEvent world);
  void RefreshAmbers();
  void RefreshAmbersPerSecond();
  void AmberAmountChanged(double /*delta*/) { RefreshAmbers(); }

  void on_destroy() override;

 private:
  // Null once the event save was replaced.
  EventDataWrapper* Data() const;
  void Forget();

  TypeGameEvent type = TypeGameEvent::WorldOfRaptors;
  EventDataWrapper* data = nullptr;
};
