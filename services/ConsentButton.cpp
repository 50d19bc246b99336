/*
 * Connects a button to the consent dialog and hides it from players outside the EU.
 */
#include "services/ConsentButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "services/PolicyChecker.h"

void ConsentButton::Attach(engine::GameObject& button) {
  // The object is switched on before the component is added, so that awake can run and decide
  // whether the button stays visible.
  button.set_active(true);
  button.add_component<ConsentButton>();
}

void ConsentButton::awake() {
  if (auto* button = game_object()->get_component<engine::Button>()) {
    subscribe(button->on_click, [this] { ShowConsentDialog(); });
  }
  game_object()->set_active(PolicyChecker::IsEuUser());
}

void ConsentButton::ShowConsentDialog() {
  PolicyChecker::ShowDialog(
      true, [](bool allowed) { engine::Log::info(std::string("On policy close: ") + (allowed ? "True" : "False")); });
}
