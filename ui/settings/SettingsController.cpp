/*
 * Shows and switches the sound and music settings. The stored volume doubles as the on/off state:
 * above 0 counts as on. Each toggle stores the new volume, passes it to the matching sound or
 * music controller, and then calls Show, which reads the settings back.
 */
#include "ui/settings/SettingsController.h"

#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "ui/Localizator.h"
#include "ui/localization/CaseType.h"
#include "ui/settings/SettingsPopup.h"
#include "ui/sound/MainMusicController.h"

namespace {

// The label and the picture are handled separately, so a row with just one of them still updates.
void ShowState(const engine::Handle<engine::Text>& text, const engine::Handle<engine::ui::Image>& image, bool on,
               const std::optional<engine::Sprite>& active, const std::optional<engine::Sprite>& disabled) {
  if (text) text->set_text(Localizator::Translate(on ? "on" : "off", CaseType::Uppercase));
  if (image) image->sprite = on ? active : disabled;
}

}  // namespace

void SettingsController::Show() {
  ShowState(SoundState, ButtonSound, MusicAndSoundSettings::SoundVolume() > 0, ActiveSprite, DisableSprite);
  ShowState(MusicState, ButtonMusic, MusicAndSoundSettings::MusicVolume() > 0, ActiveSprite, DisableSprite);
}

void SettingsController::ToggleSound() {
  const float volume = SettingsPopup::Toggled(MusicAndSoundSettings::SoundVolume(), SettingsPopup::SoundOnVolume);
  MusicAndSoundSettings::SetSoundVolume(volume);
  SoundController::SetVolume(volume);
  // Must follow the store, because Show reads the saved volume and would otherwise draw the old
  // state.
  Show();
}

void SettingsController::ToggleMusic() {
  const float volume = SettingsPopup::Toggled(MusicAndSoundSettings::MusicVolume(), SettingsPopup::MusicOnVolume);
  MusicAndSoundSettings::SetMusicVolume(volume);
  MainMusicController::SetVolume(volume);
  Show();
}

// Switches the object off without destroying it, so its handles and sprites remain. Close leaves
// the labels as they are; Show is what refreshes them.
void SettingsController::Close() { game_object()->set_active(false); }
