/*
 * Reads the event save into a typed record, keeps the stored JSON and its exact text beside it,
 * and merges the two again on saving. Wrappers are made on demand over the worlds of that record,
 * and before a save or an export they copy their live values into it. The merge changes stored
 * entries only for worlds that have a wrapper, so the others go back as they were loaded.
 * LoadSaves has to run before a wrapper is asked for.
 */
#include "events/framework/GameEventSaveManager.h"

#include <ctime>
#include <exception>
#include <stdexcept>

#include "core/save/SPlayerPrefs.h"
#include "core/save/SaveController.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/TextWriter.h"
#include "events/framework/GameEventServices.h"

namespace {

// A key nothing else uses yet, so a second unreadable save does not cover the first.
std::string FreshKey(const std::string& base) {
  // With "k" and "k_1" both taken, the result is "k_2".
  std::string key = base;
  for (int n = 1; SaveController::HasKey(key); ++n) key = base + "_" + std::to_string(n);
  return key;
}

}  // namespace

void GameEventSaveManager::LoadSaves() {
  record = std::make_shared<GameEventSystemData>();
  loadedDom = nlohmann::ordered_json::object();
  loadedText.reset();
  settled.reset();
  keptAsideKey.clear();
  wrappers.clear();
  if (auto text = SaveController::LoadPrefText(SaveKey)) {
    try {
      nlohmann::ordered_json dom = engine::json::parse_ordered(*text);
      if (!dom.is_object()) throw std::runtime_error("the record is no JSON object");
      // Read into a separate object, so a failure halfway through leaves the empty record set
      // above in use. The members change only after both parsing and reading have succeeded.
      auto read = std::make_shared<GameEventSystemData>();
      engine::json::from_dom(dom, *read);
      record = std::move(read);
      loadedDom = std::move(dom);
      loadedText = std::move(*text);
    } catch (const std::exception& e) {
      keptAsideKey = FreshKey(UnreadablePrefix + std::to_string(static_cast<long long>(std::time(nullptr))));
      if (!SaveController::SavePrefText(keptAsideKey, *text)) keptAsideKey.clear();
      engine::Log::errorf(
          "SAVES: the event save cannot be read ({}); {}, a new one is used", e.what(),
          keptAsideKey.empty() ? std::string("it could not be kept aside") : "kept as \"" + keptAsideKey + "\"");
    }
  }
  general = std::make_unique<GeneralGameEventSystemDataWrapper>();
}

BaseGameEventDataWrapper* GameEventSaveManager::GetGameEventData(TypeGameEvent type) {
  if (!general || !record) throw std::logic_error("Something wrong...");
  auto found = wrappers.find(type);
  if (found != wrappers.end()) return found->second.get();
  std::unique_ptr<BaseGameEventDataWrapper> made;
  const auto& make = GameEventServices::Get().MakeDataWrapper;
  if (WorldData* world = record->World(type); world && make) made = make(*world);
  // A null result is stored too. A world without a record, or asked for before a maker is plugged
  // in, therefore stays null until the wrappers are cleared.
  return wrappers.emplace(type, std::move(made)).first->second.get();
}

void GameEventSaveManager::PrepareWrappers() {
  for (auto& [type, wrapper] : wrappers) {
    if (!wrapper) continue;
    wrapper->SaveUnrewardedScore();
    wrapper->PreSavingProcess();
  }
  if (general) {
    general->SaveUnrewardedScore();
    general->PreSavingProcess();
  }
}

// The map yields the types in a fixed order, so Save can compare two of these lists directly.
std::vector<TypeGameEvent> GameEventSaveManager::TouchedWorlds() const {
  std::vector<TypeGameEvent> touched;
  for (const auto& [type, wrapper] : wrappers)
    if (wrapper && record->World(type)) touched.push_back(type);
  return touched;
}

std::string GameEventSaveManager::Text() {
  nlohmann::ordered_json out = loadedDom;
  const nlohmann::ordered_json fresh = engine::json::to_dom(*record);
  const std::vector<TypeGameEvent> worlds = TouchedWorlds();
  for (const auto& [key, world] : fresh.items()) {
    bool touched = false;
    for (TypeGameEvent type : worlds)
      if (key == record->World(type)->Traits->SaveRootKey) touched = true;
    // A key the stored save lacks is added even for an untouched world, so worlds new to the save
    // get their default entry.
    if (!out.contains(key)) {
      out[key] = world;
    } else if (touched) {
      // Keys this build does not know stay; values that did not change keep their stored form.
      nlohmann::ordered_json& stored = out[key];
      // Fields are set by name below, which needs an object; a stored value of another kind is
      // replaced.
      if (!stored.is_object()) stored = nlohmann::ordered_json::object();
      // JSON numbers compare by value: a stored 5 equals a fresh 5.0 and keeps its form, while a
      // fresh 6 replaces it. Fields found only in the stored object are left alone.
      for (const auto& [field, value] : world.items())
        if (!stored.contains(field) || stored[field] != value) stored[field] = value;
    }
  }
  // An unchanged merge returns the loaded text itself, which keeps its spacing and number forms as
  // they were.
  if (loadedText && out == loadedDom) return *loadedText;
  return engine::json::dump(out);
}

void GameEventSaveManager::Save() {
  if (!record) return;
  PrepareWrappers();
  // Has to follow PrepareWrappers; before it the record still lacks the live values, and the
  // comparison below would miss a change.
  std::string recordText = engine::json::to_text(*record);
  std::vector<TypeGameEvent> touched = TouchedWorlds();
  if (settled && loadedText && settled->recordText == recordText && settled->touched == touched) {
    SaveController::SavePrefText(SaveKey, *loadedText);
    return;
  }
  settled.reset();
  const std::string text = Text();
  // After a failed write loadedDom and loadedText still describe the last stored state, so the
  // next Save merges against that again.
  if (!SaveController::SavePrefText(SaveKey, text)) return;
  if (loadedText && text == *loadedText) {
    // The stored DOM is already this text's.
    settled = Settled{std::move(recordText), std::move(touched)};
    return;
  }
  // The text just written becomes the base of the next merge. With nothing changing in between,
  // the next Save merges once more, finds the same text and sets settled, and the one after that
  // skips the merge.
  loadedDom = engine::json::parse_ordered(text);
  loadedText = text;
}

// Updates the record from the wrappers and merges as Save does, but writes nothing to the store
// and leaves the loaded text as it is.
std::pair<std::string, std::string> GameEventSaveManager::GetSave() {
  if (!record) return {};
  PrepareWrappers();
  return SPlayerPrefs::GetEncryptSave(SaveKey, Text());
}

void GameEventSaveManager::ClearData() { SaveController::SavePrefData(SaveKey, GameEventSystemData{}); }

void GameEventSaveManager::Dispose() {
  if (general) general->Dispose();
  for (auto& [type, wrapper] : wrappers)
    if (wrapper) wrapper->Dispose();
  wrappers.clear();
}
