#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A plain settings panel with the sound and music switches, shown and hidden as an object.
class SettingsController : public engine::Component {
  ENGINE_COMPONENT(SettingsController, "GuiScripts.SettingsController")

 public:
  engine::Handle<engine::Text> SoundState;
  engine::Handle<engine::Text> MusicState;
  std::optional<engine::Sprite> ActiveSprite;
  std::optional<engine::Sprite> DisableSprite;
  engine::Handle<engine::ui::Image> ButtonSound;
  engine::Handle<engine::ui::Image> ButtonMusic;

  // The panel over the whole of `parent`, hidden: its sound and music switches and a close cross.
  static SettingsController* Build(engine::RectTransform& parent);

  // Open, the back key closes it.
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;
  void Show();
  void ToggleSound();
  void ToggleMusic();
  void Close();
};
