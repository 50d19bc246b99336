/*
 * Builds the developer overlay when its setting is on and carries out what its buttons ask. Build
 * makes the canvas, the panel and the snapshot tool once and leaves the panel hidden; clicks then
 * come back through a handle to the component. The actions hide the panel and pass the work on to
 * the cloud flow, the popups, the open event world or the SaveLoader. A snapshot to be loaded
 * comes back to ApplySnapshot, which checks all of it, stops saving, replaces the stored records
 * and quits.
 */
#include "app/debug/DeveloperControls.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/debug/TestOnMobileController.h"
#include "core/PlayerData.h"
#include "core/cloud/SocialServicesInitializer.h"
#include "core/experiments/save/ExperimentData.h"
#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveManagerAndroid.h"
#include "core/save/SaveWriter.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/GameEventSystemData.h"
#include "events/world/EventWorldController.h"
#include "kit/debug/SaveLoader.h"
#include "kit/debug/UIManager.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/BackPressHandler.h"
#include "kit/popups/PopupSystem.h"
#include "kit/settings/CloudSavesFlow.h"
#include "services/ads/OfferContinueX2Popup.h"
#include "services/debug/TestIntertitialLogic.h"

namespace {

constexpr int kCanvasOrder = 90;  // over the game, under the popups the controls open
constexpr const char* kButton = "ui/buttons/grey";

// Gives back the button's rect rather than the button, so the caller can anchor it elsewhere, as
// Build does for DEV.
engine::RectTransform* Button(engine::RectTransform& parent, const char* name, const std::string& text,
                              engine::Vector2 position, engine::Vector2 size, std::function<void()> onClick) {
  return PlainWidgets::RectOf(*PlainWidgets::Button(parent, name, text, position, size, kButton, std::move(onClick)));
}

// Parses and throws the result away: only the exception from a text that doesn't fit Record
// matters to WhyRefused.
template <class Record>
void ReadAs(const std::string& text) {
  Record record;
  engine::json::from_string(text, record);
}

// Why the snapshot may not replace the stored records, empty when it may: each value decrypts and reads as its
// record, and the player's save in it is one that was played. Checked whole first, so nothing is half replaced.
std::string WhyRefused(const SavesData& saves) {
  // The switch below goes by position in this list: 0 is the player save, 1 the history, 2 the
  // game events, and the rest are read as experiment data. A change to the order or length of
  // StoredRecordKeys needs the same change here, or records are checked as the wrong type.
  const std::vector<std::string> keys = SaveManagerAndroid::StoredRecordKeys();
  bool playerSave = false;
  for (const SavesItem& item : saves.savesItems) {
    // The empty pair of a record the snapshot's game did not have.
    if (item.Key.empty()) continue;
    const auto known = std::find(keys.begin(), keys.end(), item.Key);
    if (known == keys.end()) return "It holds a record this game does not keep.";
    std::string text;
    try {
      // The decrypted text serves only for the check; ApplySnapshot stores item.Value as it came.
      text = SPlayerPrefs::Decrypt(item.Value);
    } catch (const std::exception&) {
      return "One of its records does not decrypt.";
    }
    try {
      switch (known - keys.begin()) {
        case 0: {
          SaveData save;
          engine::json::from_string(text, save);
          if (save.SaveCount == 0) return "Its player save was never saved.";
          // Set only here, so a snapshot with nothing but valid history or event records still
          // ends in a refusal.
          playerSave = true;
          break;
        }
        case 1:
          ReadAs<HistorySaveData>(text);
          break;
        case 2:
          ReadAs<GameEventSystemData>(text);
          break;
        default:
          ReadAs<ExperimentsSystemScripts::Save::SaveModels::ExperimentData>(text);
          break;
      }
    } catch (const std::exception&) {
      return "One of its records does not read.";
    }
  }
  if (!playerSave) return "It holds no player save.";
  return {};
}

}  // namespace

void DeveloperControls::Build() {
  // A missing setting counts as false, and then not even the canvas is made.
  if (!engine::Config::instance().get_bool(Setting, false)) return;
  auto* root = engine::RectTransform::create("DeveloperControls");
  root->game_object()->add_component<engine::Canvas>()->set_sorting_order(kCanvasOrder);
  root->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  root->game_object()->add_component<engine::GraphicRaycaster>();
  auto* controls = root->game_object()->add_component<DeveloperControls>();
  // The click callbacks hold this handle, not the raw pointer, so a click that comes after the
  // component is gone does nothing.
  engine::Handle<DeveloperControls> self(controls);
  auto call = [self](void (DeveloperControls::*step)()) {
    return [self, step] {
      if (self) (self.get()->*step)();
    };
  };

  auto* dev = Button(*root, "Dev", "DEV", {0, 0}, {130, 76}, call(&DeveloperControls::TogglePanel));
  // Anchors and pivot both go to the bottom-left corner before the position is set, so {12, 12} is
  // the margin from that corner and the button covers 12 to 142 across and 12 to 88 up.
  dev->set_anchors({0, 0}, {0, 0});
  dev->set_pivot({0, 0});
  dev->set_anchored_position({12, 12});

  auto* panel = engine::RectTransform::create("Panel", root->transform());
  panel->set_size({820, 1040});
  panel->game_object()->add_component<engine::ui::Image>()->color = {0.08f, 0.09f, 0.13f, 0.95f};
  PlainWidgets::Text(*panel, "Title", "Developer controls", {0, 0}, {760, 100}, 52)
      ->game_object()
      ->get_component<engine::RectTransform>()
      ->set_anchored_position({0, 440});
  // The four main buttons are 120 high and 140 apart, which leaves 20 between them: this one spans
  // 240 to 360, the next 100 to 220.
  Button(*panel, "CloudSaves", "Cloud saves", {0, 300}, {640, 120}, call(&DeveloperControls::OpenCloudSaves));
  Button(*panel, "SaveSnapshot", "Save snapshot", {0, 160}, {640, 120}, call(&DeveloperControls::SaveSnapshot));
  Button(*panel, "LoadSnapshot", "Load snapshot", {0, 20}, {640, 120}, call(&DeveloperControls::LoadSnapshot));
  Button(*panel, "VideoOffer", "Double coins offer", {0, -120}, {640, 120}, call(&DeveloperControls::OpenVideoOffer));
  auto* overlay = panel->game_object()->add_component<TestIntertitialLogic>();
  auto* logic = PlainWidgets::Text(*panel, "NewLogic", "", {0, 0}, {760, 60}, 36);
  logic->game_object()->get_component<engine::RectTransform>()->set_anchored_position({0, -240});
  auto* timer = PlainWidgets::Text(*panel, "NowTimer", "", {0, 0}, {760, 60}, 36);
  timer->game_object()->get_component<engine::RectTransform>()->set_anchored_position({0, -300});
  // The overlay writes to these two labels through handles, and both start empty.
  overlay->text = engine::Handle<engine::Text>(logic);
  overlay->textTimer = engine::Handle<engine::Text>(timer);
  Button(*panel, "Close", "Close", {0, -430}, {300, 100}, call(&DeveloperControls::TogglePanel));
  // The open event world's shortcuts, above the panel (the panel's own places are what scripts tap), shown only
  // while a world is open.
  auto* world = engine::RectTransform::create("World", panel->transform());
  world->set_size({820, 360});
  // The panel reaches 520 above its centre, and this block, 360 high around 745, starts at 565, so
  // 45 is left between them. Being the panel's child, it hides with the panel.
  world->set_anchored_position({0, 745});
  world->game_object()->add_component<engine::ui::Image>()->color = {0.08f, 0.09f, 0.13f, 0.95f};
  Button(*world, "FullAmberBox", "World: full amber box", {0, 115}, {640, 100},
         call(&DeveloperControls::FillWorldAmberBox));
  Button(*world, "CompleteEvolution", "World: complete evolution", {0, 0}, {640, 100},
         call(&DeveloperControls::CompleteWorldEvolution));
  Button(*world, "TopCreature", "World: add top creature", {0, -115}, {640, 100},
         call(&DeveloperControls::AddWorldTopCreature));
  // TogglePanel and HidePanel reach the objects through these handles and do nothing to one that
  // is gone.
  controls->worldButtons = world->game_object()->handle();
  controls->panel = panel->game_object()->handle();

  // The snapshot tool, above the panel.
  auto* tool = engine::RectTransform::create("SaveLoader", root->transform());
  tool->stretch();
  auto* loader = tool->game_object()->add_component<SaveLoader>();
  loader->uiManager = engine::Handle<UIManager>(tool->game_object()->add_component<UIManager>());
  loader->Initialize();
  engine::Handle<UIManager> manager = loader->uiManager;
  // The first action closes the tool's windows; the second receives the snapshot to load.
  loader->SetActions(
      [manager] {
        if (manager) manager->CloseAll();
      },
      &DeveloperControls::ApplySnapshot);

  // Hidden at the start, so the first press of DEV opens it.
  panel->game_object()->set_active(false);
}

void DeveloperControls::TogglePanel() {
  if (!panel) return;
  const bool show = !panel->active_self();
  if (!show) {
    HidePanel();
    return;
  }
  // Decided at each opening only. A world that closes while the panel is up leaves its buttons
  // showing, which is why OnOpenWorld looks the world up again.
  if (worldButtons) worldButtons->set_active(OpenWorld() != nullptr);
  panel->set_active(true);
  // The back key closes the panel as its Close button does.
  engine::Handle<DeveloperControls> self(this);
  // Registered under this component's address, the key HidePanel and on_destroy use to remove it.
  BackPressHandler::AddCloser(this, [self] {
    if (self) self->HidePanel();
  });
}

// The Close button, the back key and the actions all close through here, so no closer stays behind
// to take a back press for a hidden panel.
void DeveloperControls::HidePanel() {
  BackPressHandler::RemoveCloser(this);
  if (panel) panel->set_active(false);
}

// The component can go while the panel is open, and its address must not stay registered as a key.
void DeveloperControls::on_destroy() { BackPressHandler::RemoveCloser(this); }

EventWorldController* DeveloperControls::OpenWorld() {
  const auto [found, type] = TestOnMobileController::GetActiveGameEvent();
  // The cast gives null for an active event of another kind, so callers treat that the same as no
  // event.
  return found ? dynamic_cast<EventWorldController*>(GameEventSystem::GetGameEventController(type)) : nullptr;
}

// Shared by the three world shortcuts, which differ only in the member function they pass. The
// panel closes even when no world is found.
void DeveloperControls::OnOpenWorld(void (EventWorldController::*operation)()) {
  HidePanel();
  EventWorldController* world = OpenWorld();
  if (!world) {
    engine::Log::warning("DEV: no event world is open");
    return;
  }
  (world->*operation)();
}

void DeveloperControls::FillWorldAmberBox() { OnOpenWorld(&EventWorldController::MakeMoneyBoxFull); }
void DeveloperControls::CompleteWorldEvolution() { OnOpenWorld(&EventWorldController::FastComplite); }
void DeveloperControls::AddWorldTopCreature() { OnOpenWorld(&EventWorldController::AddLastCreature); }

void DeveloperControls::OpenCloudSaves() {
  HidePanel();
  // Being signed out only logs a warning; the flow opens all the same.
  if (!SocialServicesInitializer::IsAuthenticated())
    engine::Log::warning("SAVES: signed out of the games services; no cloud saves to show");
  CloudSavesFlow::OpenSaves();
}

void DeveloperControls::OpenVideoOffer() {
  HidePanel();
  if (IPopupController* popups = PopupSystem::Instance()) popups->OpenPopup<OfferContinueX2Popup>();
}

void DeveloperControls::SaveSnapshot() {
  SaveLoader* loader = SaveLoader::Instance();
  if (!loader) return;
  HidePanel();
  // Cleaned before PlayerData is handed the list, so items of an earlier snapshot don't mix with
  // the new ones; the loader makes the snapshot last, from the filled list.
  loader->CleanSavesItems();
  PlayerData::SafeWithSaveLoaderPlugin(loader->saves);
  loader->TryToCreateSaves();
}

void DeveloperControls::LoadSnapshot() {
  SaveLoader* loader = SaveLoader::Instance();
  if (!loader) return;
  HidePanel();
  // Nothing is replaced yet: the loader passes the snapshot to ApplySnapshot, the action Build
  // gave it.
  loader->TryToLoadSaves();
}

void DeveloperControls::ApplySnapshot(const SavesData& saves) {
  // Comes before saving is turned off, so a refusal leaves the running game as it was.
  if (const std::string reason = WhyRefused(saves); !reason.empty()) {
    engine::Log::errorf("SAVES: the snapshot was refused: {} Nothing was replaced", reason);
    SaveLoader* loader = SaveLoader::Instance();
    if (loader && loader->uiManager) loader->uiManager->OpenRefusedPopup(reason + " The saves are unchanged.");
    return;
  }
  // Turned off before the wait, so no new save can start once the writer is idle. After a success
  // it stays off, because the running game still holds the old progress and would save it over the
  // snapshot.
  PlayerData::CanSaving = false;
  // A save still being written would land over the snapshot.
  SaveWriter::Wait();
  auto& store = engine::Preferences::store();
  try {
    // Records the snapshot doesn't hold keep their stored values, since the store isn't cleared
    // first.
    for (const SavesItem& item : saves.savesItems)
      if (!item.Key.empty()) store.set_string(item.Key, item.Value);
    // Inside the try, so a failure to flush is handled like a failed set.
    store.flush();
  } catch (const engine::PreferenceStoreError& e) {
    engine::Log::errorf("SAVES: the snapshot could not be stored: {}", e.what());
    // The game goes on after a failed store, so its own saves must work again.
    PlayerData::CanSaving = true;
    return;
  }
  engine::Log::warning("SAVES: snapshot loaded; the game quits to play it");
  // The new records are played from the next start; nothing here reloads them into the running
  // game.
  engine::Platform::quit();
}
