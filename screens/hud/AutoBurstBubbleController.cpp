/*
 * Opens a capsule automatically whenever a countdown runs out, provided the improvement is bought
 * and switched on. Build creates the switch and the pin, and start sets up the timer and the
 * subscriptions that drive the rest. With region 0 on screen, a pin is animated over a random
 * capsule, which opens when the animation completes; otherwise a saved capsule is turned into a
 * creature through the data alone. The countdown restarts only after a burst has begun, and a
 * region change in the middle of the animation finishes that burst at once.
 */
#include "screens/hud/AutoBurstBubbleController.h"

#include "board/BoardScreenEvents.h"
#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/CatController.h"
#include "board/CreateGameItemsLogic.h"
#include "board/CreaturePackBoxController.h"
#include "board/GameController.h"
#include "board/PlanetArt.h"
#include "board/StoreBoxesController.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "core/planets/ImprovementsDB.h"
#include "core/time/TimeController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/ButtonSwitcher.h"
#include "kit/helpers/FillImageBar.h"
#include "screens/hud/BoardSwitch.h"

namespace {
constexpr int kSwitchCanvasOrder = 10;  // with the board's indicators, under the popups
constexpr engine::Vector2 kPinPixels{128, 128};

// Called once for each burst: from EndBurst for the animated kind and directly for the unseen
// kind. Without statistics data it does nothing.
void CountBurst() {
  if (PlayerData::DataStatistic) ++PlayerData::DataStatistic->GetData().ValueOfAutoBurstBubbles;
}

}  // namespace

AutoBurstBubbleController* AutoBurstBubbleController::Build(GameController& game) {
  auto* canvasRect = engine::RectTransform::create("AutoBurstCanvas");
  canvasRect->game_object()->add_component<engine::Canvas>()->set_sorting_order(kSwitchCanvasOrder);
  canvasRect->game_object()->add_component<engine::CanvasScaler>()->reference_resolution = {1080, 1920};
  canvasRect->game_object()->add_component<engine::GraphicRaycaster>();
  auto* controller = canvasRect->game_object()->add_component<AutoBurstBubbleController>();
  // The controllers are taken from the game once, so they must be in place before Build is called.
  controller->catController = game.catController;
  controller->capsuleController = game.capsuleController;
  controller->storeBoxesController = game.storeBoxController;
  controller->creaturePackBoxController = game.creaturePackBoxController;

  // Right of the board, under the top bar.
  engine::Handle<AutoBurstBubbleController> self(controller);
  controller->autoBurstBubbleButton = engine::Handle<ButtonSwitcher>(
      BoardSwitch::Build(*canvasRect, "AutoBurstSwitch", "ui/icons/capsule", {-40, -250}, [self] {
        if (self) self->Switch();
      }));

  // The pin shares the creatures' parent on the board, not the switch's canvas, because it is
  // placed in the capsule's world coordinates.
  engine::Transform* board = game.catController ? game.catController->catsParent.get() : nullptr;
  engine::GameObject* pin = engine::GameObject::create("AutoBurstPin", board);
  auto* sprite = pin->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("board/pin", kPinPixels, PlanetArt::CapsulePixelsPerUnit));
  // Over the capsule it pricks.
  sprite->set_sorting_order(30001);
  pin->set_active(false);
  controller->pinObject = pin->transform().handle<engine::Transform>();
  return controller;
}

void AutoBurstBubbleController::start() {
  // Saved before an animation changes it. Just x is kept, so the pin is taken to be scaled evenly.
  if (pinObject) baseScalePin = pinObject->local_scale().x;
  PlanetItemWrapper* planet = CurrentPlanet();
  idPlanet = planet ? planet->GetIdPlanet() : 0;
  createGameItemsLogic = std::make_unique<CreateGameItemsLogic>(
      catController.get(), capsuleController.get(), storeBoxesController.get(), creaturePackBoxController.get());
  if (autoBurstBubbleButton)
    autoBurstBubbleFillStatus =
        engine::Handle<FillImageBar>(autoBurstBubbleButton->game_object()->get_component<FillImageBar>());
  // Refresh finds the controller through this handle, so it has to be set before the call at the
  // end.
  instance = engine::Handle<AutoBurstBubbleController>(this);
  subscribe(BoardScreenEvents::StartChangeRegionEvent, [this](int) { StartChangeRegionHandler(); });
  subscribe(TimeController::Instance().OnUpdateEvent, [this] { TimerTillBurstBubble(); });
  SetTimerToNewValue();
  // Time updates are ignored until this is set, so a countdown cannot run on a timer without a
  // value.
  started = true;
  Refresh(false);
}

void AutoBurstBubbleController::on_destroy() { burstSequences.kill(); }

ImprovementDataItemWrapper* AutoBurstBubbleController::ImprovementData() const {
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  return planet
             ? planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoBurstBubble)
             : nullptr;
}

// Takes the interval from the improvement's level, using level 0 when there is no record. A
// missing level entry gives 0, which makes the next update try a burst right away.
void AutoBurstBubbleController::SetTimerToNewValue() {
  PlanetItemWrapper* planet = CurrentPlanet();
  ImprovementDataItemWrapper* record =
      planet ? planet->PlanetProgressData->PlanetImprovementsData->GetImprovementData(TypeImprovement::AutoBurstBubble)
             : nullptr;
  const ImprovementLevelInfo* level =
      ImprovementsDB::Current().GetImprovementLevelInfo(TypeImprovement::AutoBurstBubble, record ? record->Level() : 0);
  timer = fullTimer = level ? level->Value : 0;
}

// Does nothing before start has run. The switch is hidden unless the improvement is bought, and a
// missing record counts as not bought.
void AutoBurstBubbleController::Refresh(bool /*sendEvent*/) {
  AutoBurstBubbleController* self = instance.get();
  if (!self || !self->autoBurstBubbleButton) return;
  ImprovementDataItemWrapper* record = self->ImprovementData();
  self->autoBurstBubbleButton->game_object()->set_active(record && record->IsBoughtForUsing());
  self->autoBurstBubbleButton->Switch(record && record->IsActive());
}

// The timer is left alone, so switching off and on again resumes the countdown where it stopped.
void AutoBurstBubbleController::Switch() {
  if (ImprovementDataItemWrapper* record = ImprovementData()) record->SetIsActive(!record->IsActive());
  Refresh(false);
}

void AutoBurstBubbleController::TimerTillBurstBubble() {
  GameController* game = GameController::Instance();
  if (!started || (game && game->IsGamePaused())) return;
  ImprovementDataItemWrapper* record = ImprovementData();
  if (!record || !record->IsBoughtForUsing() || !record->IsActive()) return;
  timer -= engine::Time::delta_time();
  // With a full time of 10 and 4 left the bar gets 0.6. A full time of zero counts as full, which
  // avoids dividing by zero.
  if (FillImageBar* bar = autoBurstBubbleFillStatus.get()) bar->SetFill(fullTimer > 0 ? 1 - timer / fullTimer : 1);
  // With nothing to burst the countdown stays run out and tries again on every update.
  if (timer <= 0 && StartBurstBubbble()) SetTimerToNewValue();
}

// Returns true when a burst has begun, not when the capsule is open, so the next countdown
// overlaps the pin's animation.
bool AutoBurstBubbleController::StartBurstBubbble() {
  PlanetItemWrapper* planet = CurrentPlanet();
  GameController* game = GameController::Instance();
  if (!planet || !createGameItemsLogic) return false;
  if (planet->GetIdCurrentRegion() == 0 && !(game && game->IsChangingRegion())) {
    Capsule* capsule = capsuleController ? capsuleController->GetRandomCapsule() : nullptr;
    if (!capsule) return false;
    capsuleForBurst = engine::Handle<Capsule>(capsule);
    // Blocked now because the opening comes only after the pin's animation.
    capsule->BlockCapsule();
    if (pinObject) pinObject->set_position(capsule->transform()->position() + PinOffset);
    StartBurstProcess();
    return true;
  }
  // Off screen: a saved region-0 capsule opens unseen, whatever region is shown.
  const CapsuleItem record = planet->PlanetResourceData->GetRandomCapsuleItem();
  // A negative index together with no position means nothing was found. Either one alone is enough
  // to go on, with a zero vector for a missing position.
  if (record.Index < 0 && !record.Position) return false;
  createGameItemsLogic->CreateCatFromCapsule(planet, record.Index,
                                             record.Position ? record.Position->ToVector3() : engine::Vector3{}, false);
  CountBurst();
  return true;
}

void AutoBurstBubbleController::StartBurstProcess() {
  engine::Transform* pin = pinObject.get();
  if (!pin) return;
  pin->game_object()->set_active(true);
  // Sizes are relative to the saved scale: from a base of 2 the pin shrinks to 1 and grows back to
  // 2. Resetting it first clears what an interrupted run left behind.
  pin->set_local_scale({baseScalePin, baseScalePin, baseScalePin});
  engine::Handle<AutoBurstBubbleController> self(this);
  burstSequences.kill();
  burstSequences = engine::tweens::sequence();
  burstSequences.append_interval(PinWait)
      .append(engine::tweens::scale(*pin, 0.5f * baseScalePin, PinDown).with_ease(engine::Ease::Linear))
      .append(engine::tweens::scale(*pin, baseScalePin, PinUp).with_ease(engine::Ease::Linear))
      .on_complete([self] {
        if (!self) return;
        // The capsule may be gone by now, so the handle is checked, while EndBurst runs either way
        // to hide the pin.
        if (Capsule* capsule = self->capsuleForBurst.get())
          if (self->capsuleController) self->capsuleController->OpenCapsule(capsule);
        self->EndBurst();
      });
}

void AutoBurstBubbleController::EndBurst() {
  if (engine::Transform* pin = pinObject.get()) {
    pin->game_object()->set_active(false);
    pin->set_local_scale({baseScalePin, baseScalePin, baseScalePin});
  }
  burstSequences = {};
  capsuleForBurst = {};
  CountBurst();
}

// The pin will not get to finish, so the chosen capsule's creature is made directly from its
// index. The handler must read the capsule before EndBurst clears the handle.
void AutoBurstBubbleController::StartChangeRegionHandler() {
  if (!burstSequences.is_active()) return;
  burstSequences.kill();
  PlanetItemWrapper* planet = PlayerData::DataPlanets ? PlayerData::DataPlanets->GetPlanet(idPlanet) : nullptr;
  if (Capsule* capsule = capsuleForBurst.get(); capsule && createGameItemsLogic && planet)
    createGameItemsLogic->CreateCatFromCapsule(planet, capsule->GetIndexCapsule(), engine::Vector3{});
  EndBurst();
}
