/*
 * Shows a creature's picture, which may have to be loaded with its race's bundle first.
 * SetActualSprite uses the sprite if the database has it; otherwise it hides the image, counts
 * this widget among those wanting the race and listens for a bundle to try again. The widgets
 * share these counts: the first one asks for the load, and the last to give its count back unloads
 * the race.
 */
#include "planets/collection/CreatureFromAssetBundle.h"

#include <string>

#include "board/CreaturesDB.h"
#include "core/resources/ResourcesManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void CreatureFromAssetBundle::awake() {
  if (creatureImage) creatureImage->color.a = 0;
  if (setOnAwake) SetActualSprite();
}

void CreatureFromAssetBundle::SetActualSprite(int id, TypeRace race) {
  idCreature = id;
  typeRace = race;
  SetActualSprite();
}

void CreatureFromAssetBundle::SetActualSprite() {
  std::optional<engine::Sprite> sprite = CreaturesDB::GetRaceSpriteOfCreature(idCreature, typeRace);
  if (!sprite) {
    // Nothing shows until the picture comes.
    if (creatureImage) creatureImage->color.a = 0;
    // A widget asks once for its race: a second look woken by another race's bundle counts nothing more.
    if (countedRace != typeRace) {
      // The old race goes back before the new one is counted, so a widget holds one count at most.
      GiveBack();
      countedRace = typeRace;
      if (auto it = isRequestedLoading.find(typeRace); it != isRequestedLoading.end()) {
        ++it->second;
      } else {
        isRequestedLoading[typeRace] = 1;
        ResourcesManager::LoadCreatures(typeRace);
      }
    }
    Listen();
    return;
  }
  StopListening();
  engine::ui::Image* image = creatureImage.get();
  if (!image) return;
  image->sprite = sprite;
  floatAnimation.kill();
  // A race nobody here asked for was already loaded, so its picture shows at once; a requested one
  // fades in.
  if (!isRequestedLoading.contains(typeRace)) {
    image->color.a = 1;
    return;
  }
  engine::Handle<engine::ui::Image> target(image);
  image->color.a = 0;
  floatAnimation = engine::tweens::to<float>([target] { return target ? target->color.a : 1.f; },
                                             [target](float a) {
                                               if (target) target->color.a = a;
                                             },
                                             1.f, FadeSeconds)
                       .alive_while([target] { return static_cast<bool>(target); });
}

void CreatureFromAssetBundle::SetActive(bool value) {
  if (creatureImage) creatureImage->game_object()->set_active(value);
}

int CreatureFromAssetBundle::RequestedCount(TypeRace race) {
  const auto it = isRequestedLoading.find(race);
  return it == isRequestedLoading.end() ? 0 : it->second;
}

void CreatureFromAssetBundle::Listen() {
  if (listening) return;
  // The flag keeps the widget to a single handler however often it looks in vain.
  listening = true;
  // A widget destroyed by an earlier handler of the same raise still gets the call.
  engine::Handle<CreatureFromAssetBundle> self(this);
  ResourcesManager::NewCreaturesLoadedEvent.add(this, [self](const std::string&) {
    if (!self) return;
    // Unsubscribed first, because the second look subscribes again if the bundle was another
    // race's.
    self->StopListening();
    self->SetActualSprite();
  });
}

void CreatureFromAssetBundle::StopListening() {
  if (!listening) return;
  listening = false;
  ResourcesManager::NewCreaturesLoadedEvent.remove_all_of(this);
}

// With two widgets counted, the first call leaves 1 and the second erases the entry and unloads.
// Clearing countedRace makes a repeated call harmless to the count.
void CreatureFromAssetBundle::GiveBack() {
  if (!countedRace) return;
  const TypeRace race = *countedRace;
  countedRace.reset();
  const auto it = isRequestedLoading.find(race);
  if (it == isRequestedLoading.end()) return;
  if (--it->second > 0) return;
  isRequestedLoading.erase(it);
  ResourcesManager::UnloadCreatures(race);
}

void CreatureFromAssetBundle::on_destroy() {
  StopListening();
  // Without this the race's count would never reach zero and its creatures would stay loaded.
  GiveBack();
  floatAnimation.kill();
}
