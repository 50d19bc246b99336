/*
 * Keeps the capsules in two lists, waiting and shown, and moves them between the two. SendCapsule
 * takes one out, listens for its opening and shows it. When it opens, OpenCapsule plays a burst in
 * its place, returns it to the pool and only then reports to its own listeners. HideCapsules fades
 * what is shown, and the end of the last capsule's fade leads to DeactivateAllCapsules. The lists
 * hold handles, so an entry whose object is gone has to be skipped or erased before use.
 */
#include "board/CapsuleController.h"

#include <algorithm>
#include <string>

#include "board/BoardState.h"
#include "board/Capsule.h"
#include "board/CapsuleBurst.h"
#include "board/CapsuleRenderingLogic.h"
#include "board/ConversionButton.h"
#include "board/PlanetArt.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/services/Random.h"

namespace {
constexpr float kCapsuleRadius = 0.42f;
constexpr engine::Vector2 kBurstPixels{256, 256};

bool IsChangingRegion() { return BoardState::Current().IsChangingRegion(); }
}  // namespace

void CapsuleController::Init() {
  for (int i = 0; i < numberOfCapsules; ++i) {
    Capsule* capsule = MakeCapsule();
    capsule->game_object()->set_active(false);
    poolCapsules.emplace_back(capsule);
    // MakeBurst lists the new burst in its pool itself, whereas MakeCapsule leaves that to its
    // caller, since GetCapsule puts a new capsule straight among the active ones.
    MakeBurst()->game_object()->set_active(false);
  }
}

Capsule* CapsuleController::MakeCapsule() {
  engine::Transform* parent = capsulesParent ? capsulesParent.get() : transform();
  engine::GameObject* object = engine::GameObject::create("Capsule", parent);
  engine::GameObject* picture = engine::GameObject::create("Buble", &object->transform());
  auto* sprite = picture->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("board/capsule", PlanetArt::CapsulePixels, PlanetArt::CapsulePixelsPerUnit));
  object->add_component<engine::CircleCollider2D>(kCapsuleRadius);
  auto* rendering = object->add_component<CapsuleRenderingLogic>();
  rendering->capsuleSpriteRenderer = engine::Handle<engine::SpriteRenderer>(sprite);
  rendering->capsuleProgressBoostSprite =
      PlanetArt::BoardPicture("board/capsule-boost", PlanetArt::CapsulePixels, PlanetArt::CapsulePixelsPerUnit);
  auto* capsule = object->add_component<Capsule>();
  capsule->buble = engine::Handle<ConversionButton>(picture->add_component<ConversionButton>());
  capsule->capsuleRenderingLogic = engine::Handle<CapsuleRenderingLogic>(rendering);
  // Init must follow the line that sets capsuleRenderingLogic: it subscribes through that handle,
  // and without it the fade's end would never reach the capsule.
  capsule->Init();
  return capsule;
}

CapsuleBurst* CapsuleController::MakeBurst() {
  engine::Transform* parent = capsulesParent ? capsulesParent.get() : transform();
  engine::GameObject* object = engine::GameObject::create("BubbleBurst", parent);
  auto* flash = object->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("board/burst", kBurstPixels, PlanetArt::CapsulePixelsPerUnit));
  // In front of every creature and capsule.
  flash->set_sorting_order(30000);
  auto* burst = object->add_component<CapsuleBurst>();
  burst->flash = engine::Handle<engine::SpriteRenderer>(flash);
  poolBubbleBurstParticles.emplace_back(burst);
  return burst;
}

Capsule* CapsuleController::GetCapsule() {
  // Dead handles go first, so the front entry taken below is a live capsule.
  std::erase_if(poolCapsules, [](const engine::Handle<Capsule>& c) { return !c; });
  Capsule* capsule = nullptr;
  if (poolCapsules.empty()) {
    capsule = MakeCapsule();
  } else {
    capsule = poolCapsules.front().get();
    poolCapsules.erase(poolCapsules.begin());
  }
  activeCapsules.emplace_back(capsule);
  capsule->game_object()->set_active(true);
  return capsule;
}

void CapsuleController::SendCapsule(int indexCapsule, engine::Vector3 position, bool withAnim) {
  Capsule* capsule = GetCapsule();
  engine::Handle<CapsuleController> self(this);
  // The capsule clears this event when it opens, so each showing subscribes anew. The controller
  // is named as owner, which lets DestroyCapsule take the handler off again.
  capsule->CapsuleOpenedEvent.add(this, [self](Capsule* opened) {
    if (self) self->OpenCapsule(opened);
  });
  capsule->Show(indexCapsule, position, withAnim);
}

CapsuleBurst* CapsuleController::GetBurst() {
  // A burst is free while its own object is switched off; if all are still playing, the pool grows
  // by one.
  for (const auto& burst : poolBubbleBurstParticles)
    if (burst && !burst->game_object()->active_self()) return burst.get();
  return MakeBurst();
}

void CapsuleController::OpenCapsule(Capsule* capsule) {
  if (!capsule) return;
  const engine::Vector3 position = capsule->transform()->local_position();
  const int index = capsule->GetIndexCapsule();
  // While a region switch runs, the capsule opens without a burst.
  if (!IsChangingRegion()) {
    CapsuleBurst* burst = GetBurst();
    burst->transform()->set_local_position(position);
    burst->game_object()->set_active(true);
  }
  // The capsule goes back before the event is raised, so a handler that sends a new capsule
  // already finds it in the pool. Index and position were copied above for the same reason.
  DestroyCapsule(capsule);
  if (!CapsuleOpenedEvent.empty()) {
    PlanetItemWrapper* planet = CurrentPlanet();
    CapsuleOpenedEvent.invoke(planet, index, position);
  }
}

void CapsuleController::DestroyCapsule(Capsule* capsule) {
  if (!capsule) return;
  // A capsule that was hidden unopened still carries the handler from SendCapsule. Left on, it
  // would make the next opening call OpenCapsule twice.
  capsule->CapsuleOpenedEvent.remove_all_of(this);
  capsule->game_object()->set_active(false);
  std::erase_if(activeCapsules, [capsule](const engine::Handle<Capsule>& c) { return c.get() == capsule; });
  // A second call for the same capsule must not list it twice, or the pool would hand one object
  // out as two capsules.
  const bool pooled = std::any_of(poolCapsules.begin(), poolCapsules.end(),
                                  [capsule](const engine::Handle<Capsule>& c) { return c.get() == capsule; });
  if (!pooled) poolCapsules.emplace_back(capsule);
}

void CapsuleController::HideCapsules(float timeHidding) {
  std::erase_if(activeCapsules, [](const engine::Handle<Capsule>& c) { return !c; });
  if (activeCapsules.empty()) return;
  // All the fades get the same length and this one starts last, so its end stands for the end of
  // them all.
  Capsule* last = activeCapsules.back().get();
  engine::Handle<CapsuleController> self(this);
  // One-time: the handler takes itself off when the last fade ends.
  auto token = std::make_shared<engine::EventToken>(0);
  *token = last->CapsuleHidEvent.add([self, token, lastHandle = engine::Handle<Capsule>(last)](Capsule*) {
    // The token is known only after add returns, so the handler reads it from a shared slot that
    // is filled afterwards.
    if (Capsule* c = lastHandle.get()) c->CapsuleHidEvent.remove(*token);
    if (self) self->DeactivateAllCapsules();
  });
  for (const auto& capsule : std::vector<engine::Handle<Capsule>>(activeCapsules))
    if (capsule) capsule->HideCapsule(timeHidding);
}

void CapsuleController::DeactivateAllCapsules() {
  // The loop walks a copy because DestroyCapsule erases from activeCapsules.
  for (const auto& capsule : std::vector<engine::Handle<Capsule>>(activeCapsules))
    if (capsule) DestroyCapsule(capsule.get());
  activeCapsules.clear();
}

Capsule* CapsuleController::GetRandomCapsule() {
  Capsule* best = nullptr;
  float bestKey = 2;
  for (const auto& capsule : activeCapsules) {
    if (!capsule || capsule->IsBlocked()) continue;
    const float key = engine::Random::instance().value();
    // One random key is drawn per unblocked capsule and the lowest wins, which gives them equal
    // chances in a single pass: keys 0.7, 0.2 and 0.5 pick the second.
    if (!best || key < bestKey) best = capsule.get(), bestKey = key;
  }
  return best;
}

std::vector<Capsule*> CapsuleController::GetActiveCapsules() const {
  std::vector<Capsule*> out;
  for (const auto& capsule : activeCapsules)
    if (capsule) out.push_back(capsule.get());
  return out;
}

std::vector<CapsuleBurst*> CapsuleController::Bursts() const {
  std::vector<CapsuleBurst*> out;
  for (const auto& burst : poolBubbleBurstParticles)
    if (burst) out.push_back(burst.get());
  return out;
}
