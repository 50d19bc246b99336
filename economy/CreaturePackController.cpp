/*
 * Drops a bought pack's boxes onto the board, one per fixed step, and keeps the count in the saved
 * progress data so that a pack outlives the session. ActivatePack writes the count and the
 * creature there and raises `dropping`; Init raises it again when saved boxes remain. From then on
 * fixed_update runs DropStep, which checks the planet and the room and calls DropBox until the
 * count reaches zero.
 */
#include "economy/CreaturePackController.h"

#include <fmt/format.h>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "economy/store/StoreSpecials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "kit/GameHelper.h"

namespace {
constexpr int PackPlanetIndex = 0;
constexpr int PackPlanetId = 0;
constexpr int PackRegion = 0;
// The first planet's opened creatures that unlock each pack in the store.
constexpr int UnlockingCreatures[CreaturePackController::NumberOfPacks] = {9, 11, 13, 16};

PlayerProgressDataWrapper* Progress() { return PlayerData::DataProgress.get(); }
}  // namespace

void CreaturePackController::Init() {
  instance = engine::Handle<CreaturePackController>(this);
  if (IsPackActive()) dropping = true;
  UpdateProgress();
}

void CreaturePackController::ActivatePack(int type) {
  PlayerProgressDataWrapper* progress = Progress();
  if (!progress || type < 0 || type >= NumberOfPacks) {
    engine::Log::errorf("CreaturePackController: no pack {}", type + 1);
    return;
  }
  // The count is set to 128, not added to, so a pack still dropping has to run out before the next
  // one starts. The level counts the activations and so picks the next unlock threshold.
  progress->SetInAppPackCreaturesLeft(BoxesInPack);
  progress->SetInAppPackCreaturesID(type);
  progress->SetInAppPackCreaturesLevel(progress->InAppPackCreaturesLevel() + 1);
  dropping = true;
  UpdateProgress();
}

bool CreaturePackController::IsPackActive() { return GetCreaturesLeft() > 0; }
int CreaturePackController::GetCreatureID() { return Progress() ? Progress()->InAppPackCreaturesID() : 0; }
int CreaturePackController::GetCreaturesLeft() { return Progress() ? Progress()->InAppPackCreaturesLeft() : 0; }

bool CreaturePackController::IsCreaturePackAppearedInStore() {
  PlayerProgressDataWrapper* progress = Progress();
  if (!progress || !PlayerData::DataStatistic || !PlayerData::DataPlanets) return false;
  // After one activation the level is 1, so the first planet needs 11 opened creatures. After four
  // no pack is left and the answer stays false. A level past the end of the seen list counts as
  // not seen.
  const int level = progress->InAppPackCreaturesLevel();
  if (level < 0 || level >= NumberOfPacks) return false;
  const std::vector<bool>& seen = PlayerData::DataStatistic->GetData().FirstSeenCreaturePackInStore;
  if (static_cast<std::size_t>(level) < seen.size() && seen[static_cast<std::size_t>(level)]) return false;
  PlanetItemWrapper* first = PlayerData::DataPlanets->GetPlanetByIndex(PackPlanetIndex);
  return first && first->PlanetProgressData->GetNumberOpenedCreatures() >= UnlockingCreatures[level];
}

void CreaturePackController::fixed_update() {
  if (dropping) DropStep();
}

void CreaturePackController::DropStep() {
  // Boxes wait for the board's start, which lays out the saved ones.
  const GameController* game = GameController::Instance();
  if (!IsPackActive() || !PlayerData::DataPlanets || !game || !game->IsStarted()) return;
  PlanetItemWrapper* planet = PlayerData::DataPlanets->GetCurrentPlanet();
  const bool bar = packProgress.get() != nullptr;
  if (!planet || planet->GetIdPlanet() != PackPlanetId) {
    if (bar) packProgress->game_object()->set_active(false);
    return;
  }
  // The bar follows the region on screen, but boxes go on dropping while another region of this
  // planet is shown.
  if (bar) packProgress->game_object()->set_active(planet->GetIdCurrentRegion() == PackRegion);
  if (!GameHelper::IsRegionFull(PackRegion, PackPlanetIndex)) DropBox();
}

void CreaturePackController::DropBox() {
  GameController* game = GameController::Instance();
  PlayerProgressDataWrapper* progress = Progress();
  if (!game || !progress) return;
  game->CreateCreaturePackBox(progress->InAppPackCreaturesID());
  progress->SetInAppPackCreaturesLeft(progress->InAppPackCreaturesLeft() - 1);
  UpdateProgress();
  if (progress->InAppPackCreaturesLeft() > 0) return;
  // Cleared before the grant: a pack activated by the grant raises the flag again, and clearing it
  // afterwards would stop that pack.
  dropping = false;
  // A pack bought while this one dropped waited for it.
  StoreSpecials::GrantOwed();
}

void CreaturePackController::UpdateProgress() {
  const int left = GetCreaturesLeft();
  if (packProgress) {
    packProgress->game_object()->set_active(left > 0);
    // With 32 boxes left the bar stands at 0.25; the cast keeps this from being an integer
    // division.
    packProgress->set_value_without_notify(static_cast<float>(left) / BoxesInPack);
  }
  if (packCountText) packCountText->set_text(fmt::format("{}/{}", left, BoxesInPack));
}

void CreaturePackController::on_destroy() {
  // Another controller may have taken the slot in its own Init, so only the current owner empties
  // it.
  if (instance.get() == this) instance.reset();
}
