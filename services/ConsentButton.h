#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The settings' consent button: shown only to players in the EU; pressed, it asks the consent question again. The
// answer changes the consent flag and its preference only: the running ads keep what they started with.
class ConsentButton : public engine::Component {
  ENGINE_COMPONENT(ConsentButton, "ConsentButton")

 public:
  // Gives the settings' hidden consent button its behaviour; woken, the button shows itself in the EU only.
  static void Attach(engine::GameObject& button);

  void awake() override;
  void ShowConsentDialog();
};
