#include "economy/sinks/VAChestGameObject.h"

#include "board/CatController.h"
#include "board/PlanetArt.h"
#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "core/time/TimeController.h"
#include "economy/sinks/VAChestPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "services/QorvexaLocator.h"
#include "ui/GuiController.h"

namespace {
double Now() { return TimeController::Instance().GetCurrentTime(); }

engine::SpriteRenderer* Sprite(engine::GameObject& parent, const char* name, const char* picture, float pixels,
                               int order) {
  engine::GameObject* object = engine::GameObject::create(name, &parent.transform());
  auto* sprite = object->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture(picture, {pixels, pixels}, PlanetArt::CapsulePixelsPerUnit));
  sprite->set_sorting_order(order);
  return sprite;
}

// Creatures 3 and 4, or two 4s, on the field: far enough on for the chest.
bool FarEnoughOn() {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetCurrentPlanet() : nullptr;
  if (!planet) return false;
  const int fours = planet->PlanetResourceData->GetCountCreaturesById(4);
  return (fours >= 1 && planet->PlanetResourceData->GetCountCreaturesById(3) >= 1) || fours >= 2;
}
}  // namespace

VAChestGameObject* VAChestGameObject::Build() {
  engine::GameObject* object = engine::GameObject::create("VAChest");
  auto* chest = object->add_component<VAChestGameObject>();
  chest->renderer =
      engine::Handle<engine::SpriteRenderer>(Sprite(*object, "Chest", "board/premium-box", 192, SortingOrder));
  chest->rendererWatcher = engine::Handle<VisibleOfRendererWatcher>(
      chest->renderer->game_object()->add_component<VisibleOfRendererWatcher>());
  engine::SpriteRenderer* fire = Sprite(*object, "EngineFire", "effects/glow", 64, SortingOrder - 1);
  fire->set_color({1, 0.55f, 0.15f, 1});
  // Behind the chest as it flies to the right.
  fire->transform()->set_local_position({-0.6f, -0.05f, 0});
  fire->transform()->set_local_scale({3, 3, 1});
  chest->rendererEngineFire = engine::Handle<engine::SpriteRenderer>(fire);
  chest->engineFire = fire->transform()->handle<engine::Transform>();
  engine::SpriteRenderer* blick = Sprite(*object, "Blick", "effects/sparkle", 64, SortingOrder + 1);
  chest->blickObject = blick->transform()->handle<engine::Transform>();
  chest->gameBlickObject = blick->game_object()->handle();
  engine::SpriteRenderer* shine = Sprite(*object, "Shine", "effects/star", 64, SortingOrder + 1);
  shine->transform()->set_local_position({0.3f, 0.35f, 0});
  chest->diamondsShine = shine->game_object()->handle();
  chest->collider = engine::Handle<engine::CircleCollider2D>(object->add_component<engine::CircleCollider2D>(0.5f));
  object->transform().set_local_position({chest->positionLeftX, chest->positionLeftY, 0});
  return chest;
}

void VAChestGameObject::start() {
  instance = engine::Handle<VAChestGameObject>(this);
  SetShown(false);
  lastTime = Now();
  engine::Handle<VAChestGameObject> self(this);
  if (GuiController* gui = GuiController::Instance())
    gui->EndChangeRegionEvent.add(this, [self] {
      if (self && self->rendererWatcher && self->rendererWatcher->isVisible) self->ResetChest();
    });
  if (PlayerData::DataStatistic && PlayerData::DataStatistic->GetNowSession() > 1) {
    delayTime = FirstDelaySeconds;
    readyToUse = true;
  } else {
    readyToUse = false;
    CatController::CatsMergedEvent.add(this, [self](int32_t) {
      if (self) self->MergedHandler();
    });
  }
}

void VAChestGameObject::MergedHandler() {
  if (readyToUse || !FarEnoughOn()) return;
  CatController::CatsMergedEvent.remove_all_of(this);
  readyToUse = true;
}

void VAChestGameObject::fixed_update() {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  if (!ads || !ads->IsRewardedVideoLoaded() || !readyToUse || isActiveChest) return;
  ITimeController& time = TimeController::Instance();
  auto pause = time.GetTimer(TypeTimer::UpgradeCreatureAndChestDelay);
  if (pause && !pause->IsDone) return;
  const double now = Now();
  if (!(now - lastTime > delayTime)) return;
  Fly();
  lastTime = now;
  delayTime = engine::Random::instance().range(MinDelayMinutes, MaxDelayMinutes) * 60;
  if (pause) time.DestroyTimer(pause);
  time.CreateTimer(TypeTimer::UpgradeCreatureAndChestDelay, SharedPauseSeconds);
}

void VAChestGameObject::Fly() {
  isActiveChest = true;
  moveX.kill();
  moveY.kill();
  flame.kill();
  lastTime = Now();
  engine::Transform& t = *transform();
  engine::Handle<VAChestGameObject> self(this);
  moveX = engine::tweens::move_local_x(t, positionRightX, FlightSeconds).with_ease(engine::Ease::Linear);
  moveY = engine::tweens::move_local_y(t, positionRightY, FlightSeconds)
              .with_ease(engine::Ease::InOutQuad)
              .on_complete([self] {
                if (self) self->ResetChest();
              });
  SetShown(true);
  if (engine::Transform* fire = engineFire.get())
    flame = engine::tweens::scale_y(*fire, 0.4f, 1)
                .with_ease(engine::Ease::OutCubic)
                .with_loops(-1, engine::LoopType::Yoyo);
  StartGlare();
}

void VAChestGameObject::StartGlare() {
  engine::Transform* glare = blickObject.get();
  if (!glare || glaringTween.is_active()) return;
  glare->set_local_position({fromPosition.x, fromPosition.y, 0});
  engine::Handle<VAChestGameObject> self(this);
  glaringTween = engine::tweens::move_local(*glare, {toPosition.x, toPosition.y, 0}, timeMove)
                     .with_delay(timePause)
                     .on_complete([self] {
                       if (!self) return;
                       self->glaringTween = {};
                       if (self->isActiveChest) self->StartGlare();
                     });
}

void VAChestGameObject::ResetChest() {
  isActiveChest = false;
  moveX.kill();
  moveY.kill();
  flame.kill();
  lastTime = Now();
  engine::Transform& t = *transform();
  t.set_local_position({positionLeftX, positionLeftY, t.local_position().z});
  SetShown(false);
  glaringTween.kill();
  glaringTween = {};
  if (engine::Transform* glare = blickObject.get()) glare->set_local_position({fromPosition.x, fromPosition.y, 0});
}

void VAChestGameObject::SetShown(bool shown) {
  if (renderer) renderer->game_object()->set_active(shown);
  if (rendererEngineFire) rendererEngineFire->game_object()->set_active(shown);
  if (gameBlickObject) gameBlickObject->set_active(shown);
  if (diamondsShine) diamondsShine->set_active(shown);
  // A waiting chest takes no touches.
  if (collider) collider->set_enabled(shown);
}

void VAChestGameObject::Tapped() {
  if (!isActiveChest) return;
  SoundController::Play2D(openStoreBoxSound.Name);
  VAChestPopup::Open();
  ResetChest();
}

void VAChestGameObject::on_pointer_click(engine::PointerEventData& /*data*/) { Tapped(); }

void VAChestGameObject::on_begin_drag(engine::PointerEventData& /*data*/) { Tapped(); }

void VAChestGameObject::on_destroy() {
  moveX.kill();
  moveY.kill();
  flame.kill();
  glaringTween.kill();
  CatController::CatsMergedEvent.remove_all_of(this);
  if (GuiController* gui = GuiController::Instance()) gui->EndChangeRegionEvent.remove_all_of(this);
}
