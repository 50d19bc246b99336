/*
 * Plays the tap sound on clicks of the button sharing this game object, if there is one.
 */
#include "ui/sound/TapSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/sound/TapSourceSingleton.h"

void TapSound::awake() {
  if (auto* button = game_object()->get_component<engine::Button>())
    button->on_click.add(this, [] { TapSourceSingleton::PlayTap(); });
}

void TapSound::on_destroy() {
  // Passing the same owner as in add finds the handler again.
  if (auto* button = game_object()->get_component<engine::Button>()) button->on_click.remove_all_of(this);
}
