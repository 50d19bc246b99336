/*
 * Passes clicks on to the shared tap source; an object without a button subscribes to nothing.
 */
#include "kit/sound/TapSound.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/sound/TapSourceSingleton.h"

void TapSound::awake() {
  if (auto* button = game_object()->get_component<engine::Button>())
    subscribe(button->on_click, [] { TapSourceSingleton::PlayTap(); });
}
