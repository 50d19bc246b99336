/*
 * Builds the settings window in code as a popup template and answers its buttons. Open registers
 * the template if needed and asks the popup system for the window; Initializing hooks the two
 * switches and shows their state. A switch handler writes the new volume to the stored setting and
 * to the live controller, then Refresh reads the stored setting back into both switches, so the
 * setting is the one source of what they show. The other buttons pass the press on to another
 * popup, a link notice, the cloud saves flow or an event in GuiEvents.
 */
#include "kit/settings/SettingsPopup.h"

#include "core/PlayerData.h"
#include "core/cloud/GamesAchievements.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/links/LinkList.h"
#include "core/settings/MusicAndSoundSettings.h"
#include "core/sound/SoundController.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/GuiEvents.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/CreditsPopup.h"
#include "kit/popups/LinkNoticePopup.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/popups/ReportPopup.h"
#include "kit/settings/CloudSavesFlow.h"
#include "kit/sound/MainMusicController.h"
#include "kit/widgets/AnimateButton.h"
#include "kit/widgets/VersionTextInfo.h"

namespace {

// A browser may not open (none on the machine): the notice says so and shows the address either way.
void OpenLink(TypeLink type) {
  // An empty address opens no notice, so a link type without one leaves the button without effect.
  const std::string url = LinkList::Instance().GetActualLink(type);
  if (!url.empty()) LinkNoticePopup::OpenLink(url);
}

}  // namespace

// Every handle is tested first, so a window built without one of these buttons still initialises.
// Refresh gives the switches the stored volumes; without it they would not follow the settings
// until the first press.
void SettingsPopup::Initializing() {
  if (musicButton) musicButton->ToggleEvent.add(this, [this] { ToggleMusic(); });
  if (soundButton) soundButton->ToggleEvent.add(this, [this] { ToggleSound(); });
  Refresh();
  // Built active, so it has to be hidden here. Left visible it would lie over the consent and
  // friends buttons: it spans x from -190 to 190, while they cover -390 to -10 and 10 to 390 at
  // nearly the same height.
  if (restoreButton) restoreButton->set_active(false);
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->OpenSettings();
}

// Any stored volume above zero shows as on, so 0.3 and 1 look the same. The live controllers are
// not asked.
void SettingsPopup::Refresh() {
  if (musicButton) musicButton->Toggle(MusicAndSoundSettings::MusicVolume() > 0);
  if (soundButton) soundButton->Toggle(MusicAndSoundSettings::SoundVolume() > 0);
}

// A volume of 1 becomes 0 and 0 becomes 1. A level between is not remembered: 0.5 goes to 0, and
// the next press gives 1.
void SettingsPopup::ToggleSound() {
  const float volume = Toggled(MusicAndSoundSettings::SoundVolume(), SoundOnVolume);
  // The setting must be written before Refresh, which reads it back; otherwise the switch would
  // show the old state.
  MusicAndSoundSettings::SetSoundVolume(volume);
  SoundController::SetVolume(volume);
  Refresh();
}

// Works as ToggleSound does, but music comes back at its own level: 0.3 becomes 0, then 0.3 again.
void SettingsPopup::ToggleMusic() {
  const float volume = Toggled(MusicAndSoundSettings::MusicVolume(), MusicOnVolume);
  MusicAndSoundSettings::SetMusicVolume(volume);
  MainMusicController::SetVolume(volume);
  Refresh();
}

// A player who is not signed in gets nothing, and the achievement data is not told either. Once
// signed in, the data is told even when there is no achievements service to show a screen.
void SettingsPopup::OpenAchievements() {
  if (!SocialServicesInitializer::IsAuthenticated()) return;
  if (cloud::IGamesAchievements* achievements = cloud::GamesAchievements::Get()) achievements->ShowAchievementsScreen();
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->SayAboutUnlockAchievement(true);
}

// The template is registered before the popup is asked for, the same order Open keeps for this
// window.
void SettingsPopup::OpenReportPopup() {
  ReportPopup::RegisterTemplate();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<ReportPopup>();
}

void SettingsPopup::OpenCommunity() { OpenLink(TypeLink::DiscordLink); }

void SettingsPopup::MoreGames() { OpenLink(TypeLink::MoreGamesLink); }

// The visit is passed to the achievement data whether or not a popup system was there to open the
// credits.
void SettingsPopup::OpenCredits() {
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<CreditsPopup>();
  if (PlayerData::DataAchievement) PlayerData::DataAchievement->OpenCredits();
}

void SettingsPopup::OpenSaves() { CloudSavesFlow::OpenSaves(); }

// Static, so a selection can be handed on without a settings window; status and game go through
// unchanged.
void SettingsPopup::OnSavedGameSelected(cloud::SelectionStatus status, const cloud::SavedGame& game) {
  CloudSavesFlow::OnSavedGameSelected(status, game);
}

// Only raises the event; no result comes back to the popup here.
void SettingsPopup::RestorePurchase() { GuiEvents::RestorePurchasesTappedEvent.invoke(); }

namespace {

// At x = -180 and 180 these squares leave 140 between the switches, and their 300 wide captions
// still leave 60.
const engine::Vector2 kToggleSize{220, 220};
// Two action buttons side by side at x = -200 and 200 keep a gap between them and to the window's edges.
const engine::Vector2 kActionSize{380, 110};
constexpr float kActionPadding = 20;

// Makes two nested objects: the outer one carries the ToggleButton and the Button, the inner
// "Icon" the picture and its animation. `on` and `off` are art names, `labelKey` a text key. The
// result belongs to its object in the window, so callers keep it as a handle.
ToggleButton* AddToggle(engine::RectTransform& window, const char* name, const char* labelKey, const char* on,
                        const char* off, engine::Vector2 position) {
  auto* rect = engine::RectTransform::create(name, window.transform());
  rect->set_size(kToggleSize);
  rect->set_anchored_position(position);
  // The picture takes the touch and squashes; the button around it answers the click.
  auto* icon = engine::RectTransform::create("Icon", rect->transform());
  icon->stretch();
  auto* image = icon->game_object()->add_component<engine::ui::Image>();
  image->preserve_aspect = true;
  icon->game_object()->add_component<AnimateButton>();
  auto* toggle = rect->game_object()->add_component<ToggleButton>();
  toggle->buttonImage = engine::Handle<engine::ui::Image>(image);
  toggle->onStatus = ArtList::GetSprite(on);
  toggle->offStatus = ArtList::GetSprite(off);
  toggle->onStatusTextKey = "on";
  toggle->offStatusTextKey = "off";
  auto* button = rect->game_object()->add_component<engine::Button>();
  button->target_graphic = engine::Handle<engine::Graphic>(image);
  // The click holds a handle instead of the raw pointer, so a click that comes after the switch is
  // gone does nothing.
  engine::Handle<ToggleButton> self(toggle);
  button->on_click.add([self] {
    if (self) self->PressButton();
  });
  auto* label = PopupTemplates::AddText(*rect, labelKey, {0, -150}, {300, 60}, 40);
  // The captions take no touches, which leaves the picture as the part that is pressed.
  label->raycast_target = false;
  auto* state = PopupTemplates::AddText(*rect, "", {0, -200}, {300, 50}, 34);
  state->raycast_target = false;
  // The words here come from the switch's "on" and "off" keys through statusText. The component
  // that localises from a fixed key is removed so that two writers do not compete for one text.
  state->game_object()->remove_component(state->game_object()->get_component<LocalizeText>());
  state->game_object()->set_name("State");
  toggle->statusText = engine::Handle<engine::Text>(state);
  return toggle;
}

// `name` names the object, `key` picks the label's text. The object is returned for callers that
// keep a handle to it; the others ignore it.
engine::GameObject* AddAction(engine::RectTransform& window, const char* name, const char* key,
                              engine::Vector2 position, std::function<void()> onClick) {
  engine::Button* button = PopupTemplates::AddButton(window, key, position, std::move(onClick));
  button->game_object()->set_name(name);
  auto* rect = button->game_object()->get_component<engine::RectTransform>();
  rect->set_size(kActionSize);
  // Inside the button's rim: a long label ("Report a problem") takes two lines there, shrunk a little, rather than
  // run over the edges.
  engine::GameObject* label = button->game_object()->transform().child(0)->game_object();
  // The label is found as the button's first child, so that order in the button's template matters
  // here. Its size is {380, 110} less {40, 20}, which gives {340, 90}.
  label->get_component<engine::RectTransform>()->set_size(kActionSize - engine::Vector2{2, 1} * kActionPadding);
  return button->game_object();
}

}  // namespace

void SettingsPopup::Open() {
  RegisterTemplate();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<SettingsPopup>();
}

void SettingsPopup::RegisterTemplate() {
  // Makes repeated calls cheap: once the template exists, Open goes straight on to the popup
  // system.
  if (engine::Templates::has(TemplatePath)) return;
  // The builder fills the popup's handles, which Initializing and Refresh use later. Positions
  // count from the window's middle, so its 1280 height runs from 640 at the top to -640 at the
  // bottom.
  PopupTemplates::Register<SettingsPopup>(
      TemplatePath, {900, 1280}, [](SettingsPopup& popup, engine::RectTransform& window) {
        engine::Handle<SettingsPopup> self(&popup);
        // Turns a member function into a click handler. The handle is tested at each click, so a
        // button outliving its popup calls nothing.
        auto call = [self](void (SettingsPopup::*method)()) {
          return [self, method] {
            if (self) (self.get()->*method)();
          };
        };
        popup.backGroundRect = engine::Handle<engine::RectTransform>(&window);
        PopupTemplates::AddText(window, "settingsTitle", {0, 540}, {800, 110}, 60);
        popup.musicButton = engine::Handle<ToggleButton>(
            AddToggle(window, "Music", "settingsMusic", "ui/icons/music-on", "ui/icons/music-off", {-180, 300}));
        popup.soundButton = engine::Handle<ToggleButton>(
            AddToggle(window, "Sound", "settingsSound", "ui/icons/sound-on", "ui/icons/sound-off", {180, 300}));
        // The three rows from here stand 140 apart, at y = -10, -150 and -290; with buttons 110
        // high that leaves 30 between rows. The rows at -410 and -530 are 120 apart and leave 10.
        popup.achievementsButton = AddAction(window, "Achievements", "settingsAchievements", {-200, -10},
                                             call(&SettingsPopup::OpenAchievements))
                                       ->handle();
        popup.savesButton =
            AddAction(window, "Saves", "SettingsPopup.Saves", {200, -10}, call(&SettingsPopup::OpenSaves))->handle();
        AddAction(window, "Credits", "settingsCredits", {-200, -150}, call(&SettingsPopup::OpenCredits));
        AddAction(window, "Report", "settingsReport", {200, -150}, call(&SettingsPopup::OpenReportPopup));
        AddAction(window, "Community", "settingsCommunity", {-200, -290}, call(&SettingsPopup::OpenCommunity));
        AddAction(window, "MoreGames", "settingsMoreGames", {200, -290}, call(&SettingsPopup::MoreGames));
        popup.restoreButton =
            AddAction(window, "Restore", "settingsRestore", {0, -420}, call(&SettingsPopup::RestorePurchase))->handle();
        // The same height AddAction gives the button through kActionSize; change the two together.
        popup.heightRestoreButton = 110;
        // The restore button is always hidden, so the consent button takes its place. It stays hidden until its
        // behaviour is attached (which shows it to players in the EU); its click is the behaviour's own.
        engine::GameObject* consent = AddAction(window, "Consent", "settingsConsent", {-200, -410}, [] {});
        popup.consentButton = consent->handle();
        // Hidden before the event is raised: a listener may show the button at once, and hiding it
        // afterwards would undo that.
        consent->set_active(false);
        GuiEvents::ConsentButtonBuiltEvent.invoke(*consent);
        // The social network's friends, beside the consent button.
        AddAction(window, "Friends", "settingsFriends", {200, -410}, [] { GuiEvents::FriendsTappedEvent.invoke(); });
        AddAction(window, "Close", "close", {0, -530}, [self] {
          if (self) self->PressNo();
        });
        // Players quote it in their reports.
        engine::Text* version = PopupTemplates::AddPlainText(window, "Version", {300, -598}, {200, 40}, 30);
        // The text ends at x = 400, its middle at 300 plus half its width of 200, which is 50
        // inside the window's right edge.
        version->alignment = engine::TextAlign::Right;
        version->game_object()->add_component<VersionTextInfo>();
      });
}
