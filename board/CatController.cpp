#include "board/CatController.h"

#include <algorithm>

#include "board/Cat.h"
#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "board/TapDragLogic.h"
#include "core/PlayerData.h"
#include "core/data/CreatureItem.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kCreatureRadius = 0.4f;
// Creature pictures are 192 pixels square; a path texture knows its size only once drawn.
constexpr float kCreaturePixels = 192;

TypeRace CurrentRace() {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  return planet ? planet->PlanetProgressData->ActualRace() : TypeRace::Simple;
}

bool IsKnownCreature(int id) {
  CreaturesDB* db = CreaturesDB::Current();
  return db && id >= 0 && static_cast<std::size_t>(id) < db->Creatures.size() &&
         db->Creatures[static_cast<std::size_t>(id)];
}
}  // namespace

void CatController::Init() {}

Cat* CatController::MakeCat() {
  engine::Transform* parent = catsParent ? catsParent.get() : transform();
  engine::GameObject* object = engine::GameObject::create("Cat", parent);
  auto* sprite = object->add_component<engine::SpriteRenderer>();
  object->add_component<engine::CircleCollider2D>(kCreatureRadius);
  auto* drag = object->add_component<TapDragLogic>();
  drag->Init();
  auto* cat = object->add_component<Cat>();
  cat->sprite = engine::Handle<engine::SpriteRenderer>(sprite);
  cat->tapDrag = engine::Handle<TapDragLogic>(drag);
  return cat;
}

Cat* CatController::GetCat() {
  std::erase_if(poolCats, [](const engine::Handle<Cat>& c) { return !c; });
  Cat* cat = nullptr;
  if (poolCats.empty()) {
    cat = MakeCat();
  } else {
    cat = poolCats.front().get();
    poolCats.erase(poolCats.begin());
  }
  activeCats.emplace_back(cat);
  cat->game_object()->set_active(true);
  return cat;
}

Cat* CatController::ShowCreature(const std::shared_ptr<CreatureItem>& creature, bool withPlaySound,
                                 bool /*spawnDiamond*/) {
  if (!creature) return nullptr;
  if (!IsKnownCreature(creature->Id)) {
    // A damaged save: the record stays as it is, so nothing the player had is lost.
    engine::Log::errorf("CatController: a saved creature has id {}, which the creature database lacks; not shown",
                        creature->Id);
    return nullptr;
  }
  const auto info = CreaturesDB::GetCreatureInfo(creature->Id);
  Cat* cat = GetCat();
  engine::Transform& t = *cat->transform();
  const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
  t.set_local_position(creature->Position ? creature->Position->ToVector3() : engine::Vector3{centre.x, centre.y, 0});
  t.set_local_scale({info->ScaleFactor, info->ScaleFactor, 1});
  if (engine::SpriteRenderer* sprite = cat->sprite.get()) {
    sprite->set_color(engine::Color::white());
    std::optional<engine::Sprite> picture;
    if (!info->Races.empty()) picture = CreaturesDB::GetSpriteOfCreature(creature->Id, CurrentRace());
    if (picture) {
      if (picture->rect.width <= 0) picture->rect = {0, 0, kCreaturePixels, kCreaturePixels};
      sprite->set_sprite(*picture);
    } else {
      engine::Log::warningf("CatController: no picture of creature {} is open", creature->Id);
    }
  }
  cat->Init(creature);
  if (withPlaySound) SoundController::Play2D("creature_merge");
  CreatedNewCatEvent.invoke();
  return cat;
}

void CatController::ReturnCat(Cat* cat) {
  if (!cat) return;
  cat->game_object()->set_active(false);
  std::erase_if(activeCats, [cat](const engine::Handle<Cat>& c) { return c.get() == cat; });
  if (std::none_of(poolCats.begin(), poolCats.end(), [cat](const engine::Handle<Cat>& c) { return c.get() == cat; }))
    poolCats.emplace_back(cat);
}

void CatController::HideCats(float time) {
  for (const auto& handle : std::vector<engine::Handle<Cat>>(activeCats)) {
    Cat* cat = handle.get();
    if (!cat) continue;
    if (time <= 0) {
      ReturnCat(cat);
      continue;
    }
    engine::Handle<CatController> self(this);
    engine::tweens::value<float>(1.f, 0.f, time, [handle](float alpha) {
      if (handle && handle->sprite) handle->sprite->set_alpha(alpha);
    }).alive_while([handle] {
        return bool(handle);
      }).on_complete([self, handle] {
      if (self && handle) self->ReturnCat(handle.get());
    });
  }
}

std::vector<Cat*> CatController::GetActiveCats() const {
  std::vector<Cat*> out;
  for (const auto& cat : activeCats)
    if (cat) out.push_back(cat.get());
  return out;
}
