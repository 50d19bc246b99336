/*
 * Builds the settings panel in code and runs its sound and music switches. Build makes the
 * widgets, keeps handles to those that change and leaves the panel inactive; activating its object
 * runs on_enable, which registers a closer for the back press and paints both rows. A tap on a row
 * stores a new volume, passes it to the matching controller and paints again, so the rows keep no
 * on or off state of their own.
 */
#include "kit/settings/SettingsController.h"

#include <functional>
#include <string>

#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/localization/CaseType.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/settings/SettingsPopup.h"
#include "kit/sound/MainMusicController.h"

namespace {

// A text or image that is not set is skipped, so Show can run even before Build has filled the
// handles.
void ShowState(const engine::Handle<engine::Text>& text, const engine::Handle<engine::ui::Image>& image, bool on,
               const std::optional<engine::Sprite>& active, const std::optional<engine::Sprite>& disabled) {
  if (text) text->set_text(Localizator::Translate(on ? "on" : "off", CaseType::Uppercase));
  if (image) image->sprite = on ? active : disabled;
}

// A row: the setting's name on the left, its switch with the state on the right.
engine::Button* Row(engine::RectTransform& window, const char* name, const char* key, float y,
                    std::function<void()> onClick, engine::Handle<engine::Text>& state) {
  // Created empty: the words come from the LocalizeText added below, through its key.
  engine::Text* label = PlainWidgets::Text(window, std::string(name) + "Label", "", {-130, y}, {300, 100}, 48);
  label->color = PopupTemplates::InkColor;
  label->game_object()->add_component<LocalizeText>()->Id = key;
  engine::Button* button =
      PlainWidgets::Button(window, name, "", {150, y}, {220, 100}, "ui/buttons/green", std::move(onClick));
  // The state text is handed back through the reference argument, since the return value is
  // already the button.
  state = engine::Handle<engine::Text>(
      PlainWidgets::Text(*PlainWidgets::RectOf(*button), "State", "", {0, 0}, {200, 90}, 44));
  state->outline = PopupTemplates::GreenRim;
  return button;
}

}  // namespace

SettingsController* SettingsController::Build(engine::RectTransform& parent) {
  auto* root = engine::RectTransform::create("SettingsPanel", parent.transform());
  root->stretch();
  // Takes the touches meant for the board under it.
  root->game_object()->add_component<engine::ui::Image>()->color = {0, 0, 0, 0.45f};
  auto* panel = root->game_object()->add_component<SettingsController>();
  engine::Handle<SettingsController> self(panel);
  // Wraps a method as a click callback that holds a handle, so a click arriving after the panel is
  // gone does nothing.
  auto call = [self](void (SettingsController::*method)()) {
    return [self, method] {
      if (self) (self.get()->*method)();
    };
  };
  auto* window = engine::RectTransform::create("Window", root->transform());
  window->set_size({640, 520});
  auto* back = window->game_object()->add_component<engine::ui::Image>();
  back->sprite = ArtList::GetSprite(PopupTemplates::PanelArt);
  back->type = engine::ui::Image::Type::Sliced;
  engine::Text* title = PlainWidgets::Text(*window, "Title", "", {0, 180}, {520, 100}, 56);
  title->color = PopupTemplates::InkColor;
  title->game_object()->add_component<LocalizeText>()->Id = "settingsTitle";
  // The image kept here is the button's own background, which ShowState later swaps between the
  // two sprites below.
  panel->ButtonSound = engine::Handle<engine::ui::Image>(
      Row(*window, "Sound", "settingsSound", 40, call(&SettingsController::ToggleSound), panel->SoundState)
          ->game_object()
          ->get_component<engine::ui::Image>());
  panel->ButtonMusic = engine::Handle<engine::ui::Image>(
      Row(*window, "Music", "settingsMusic", -100, call(&SettingsController::ToggleMusic), panel->MusicState)
          ->game_object()
          ->get_component<engine::ui::Image>());
  panel->ActiveSprite = ArtList::GetSprite("ui/buttons/green");
  panel->DisableSprite = ArtList::GetSprite("ui/buttons/grey");
  engine::Button* close = PlainWidgets::Button(*window, "Close", "", {265, 205}, {90, 90}, "ui/icons/close",
                                               call(&SettingsController::Close));
  close->game_object()->get_component<engine::ui::Image>()->type = engine::ui::Image::Type::Simple;
  root->game_object()->set_active(false);
  return panel;
}

void SettingsController::Show() {
  // Any volume above 0 reads as on, so a volume of 0.2 and one of 1 look the same here.
  ShowState(SoundState, ButtonSound, MusicAndSoundSettings::SoundVolume() > 0, ActiveSprite, DisableSprite);
  ShowState(MusicState, ButtonMusic, MusicAndSoundSettings::MusicVolume() > 0, ActiveSprite, DisableSprite);
}

void SettingsController::ToggleSound() {
  const float volume = SettingsPopup::Toggled(MusicAndSoundSettings::SoundVolume(), SettingsPopup::SoundOnVolume);
  // Stored before Show is called, because Show reads the setting back; the controller gets the
  // same value so that what is heard agrees with what the row says.
  MusicAndSoundSettings::SetSoundVolume(volume);
  SoundController::SetVolume(volume);
  Show();
}

// Takes the same path as ToggleSound, with the music's own setting and on-volume, and
// MainMusicController as the receiver.
void SettingsController::ToggleMusic() {
  const float volume = SettingsPopup::Toggled(MusicAndSoundSettings::MusicVolume(), SettingsPopup::MusicOnVolume);
  MusicAndSoundSettings::SetMusicVolume(volume);
  MainMusicController::SetVolume(volume);
  Show();
}

void SettingsController::on_enable() {
  engine::Handle<SettingsController> self(this);
  // The closer is registered under this pointer, the same key by which on_disable and on_destroy
  // remove it.
  BackPressHandler::AddCloser(this, [self] {
    if (self) self->Close();
  });
  // The volumes may have changed while the panel was inactive, so both rows are read afresh at
  // each enabling.
  Show();
}

void SettingsController::on_disable() { BackPressHandler::RemoveCloser(this); }

// Removed here as well, so that no closer stays registered under the address of a destroyed panel.
void SettingsController::on_destroy() { BackPressHandler::RemoveCloser(this); }

// Only hides the panel, which can be activated again later; the closer goes through on_disable.
void SettingsController::Close() { game_object()->set_active(false); }
