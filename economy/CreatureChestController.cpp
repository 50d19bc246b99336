/*
 * Carries a chest from payment to creatures: CreateChest sets the planet's saved flag and shows
 * the chest, and the chest's opened event leads to OpenChest, which clears the flag and makes the
 * creatures. Start shows the chest again if the flag is still set.
 */
#include "economy/CreatureChestController.h"

#include "board/CatsLifeZone.h"
#include "board/GameController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/wrappers/QuestProgress.h"
#include "economy/CreatureChestDraw.h"
#include "economy/CreaturesChest.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "kit/GameHelper.h"
#include "kit/IMainScreen.h"

void CreatureChestController::awake() {
  instance = engine::Handle<CreatureChestController>(this);
  if (chest) subscribe(chest->ChestOpenedEvent, [this](int count) { OpenChest(count); });
}

void CreatureChestController::start() {
  // A chest paid for that the game closed on before it opened.
  PlanetItemWrapper* planet = CurrentPlanet();
  if (planet && planet->PlanetResourceData->HasBoughtChest() && chest && !chest->IsOut()) {
    engine::Log::info("CreatureChestController: the chest bought before the game closed comes again");
    // The save holds only a flag and no count, so the chest store's standard number is used.
    chest->Show(ChestCreatures);
  }
}

void CreatureChestController::on_destroy() {
  // A newer controller may already have taken the slot and must keep it.
  if (instance.get() == this) instance.reset();
}

// With 8 opened creatures the highest id is 7: the first two draws use the bounds 3 and 6, the
// others 0 and 3.
int CreatureChestController::DrawCreature(int openedCreatures, int cap, int index) {
  return CreatureChestDraw::Draw(openedCreatures - 1, index, cap, engine::Random::instance());
}

void CreatureChestController::CreateChest(int creatureCount) {
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet || !chest) {
    engine::Log::error("CreatureChestController: no planet or no chest; the chest waits in the save");
    if (planet) planet->PlanetResourceData->SetBoughtChest(true);
    return;
  }
  // Set before the chest appears, so closing the game during its show still leaves it owed.
  planet->PlanetResourceData->SetBoughtChest(true);
  // Saved with whatever paid for it.
  PlayerData::Save(false);
  chest->Show(creatureCount);
}

void CreatureChestController::OpenChest(int creatureCount) {
  if (chest) chest->Hide();
  PlanetItemWrapper* planet = CurrentPlanet();
  if (!planet) return;
  planet->PlanetResourceData->SetBoughtChest(false);
  // Read once before the loop, so creatures made here can't shift the range for the ones after
  // them.
  const int opened = planet->PlanetProgressData->GetNumberOpenedCreatures();
  const int cap = GameHelper::GetMaxCreatureId() - 1;
  GameController* game = GameController::Instance();
  for (int i = 0; i < creatureCount; ++i) {
    const int id = DrawCreature(opened, cap, i);
    const engine::Vector2 at = CatsLifeZone::GetRandomVector2();
    if (game) game->CreateCat(id, {at.x, at.y, 0}, false, -1);
    QuestProgress::TrackProgress(QuestType::GetCreatures, 1);
  }
  // The flag goes in the same save as the creatures.
  PlayerData::Save(false);
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(false, true);
}
