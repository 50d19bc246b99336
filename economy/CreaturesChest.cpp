/*
 * Plays the chest's way onto the board as a chain of tweens: Show starts the fall, its end calls
 * Landed, and the end of the punch there calls Burst, which fires ChestOpenedEvent 1.6 seconds
 * after the start. Beside this runs the screen lock, armed in Show through the popup event, set by
 * BlockScreen and lifted in Burst.
 */
#include "economy/CreaturesChest.h"

#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "kit/IMainScreen.h"
#include "kit/popups/PopupSystem.h"

void CreaturesChest::Show(int count) {
  creatureCount = count;
  // A chest shown again while still waiting would otherwise listen twice.
  StopWaitingForPopups();
  const IMainScreen* gui = IMainScreen::Instance();
  IPopupController* popups = PopupSystem::Instance();
  if ((!gui || gui->IsSpaceMapClosed()) && popups) {
    waitingForPopups = true;
    popups->OnAmountActivePopupsChangingEvent().add(this, [this] { BlockScreen(); });
  }
  game_object()->set_active(true);
  engine::Transform& t = *transform();
  t.set_local_position({0, 0, 0});
  t.set_local_scale({1, 1, 1});
  SetSprite(0);
  landingHeight = t.local_position().y;
  t.set_local_position({0, DropHeight, 0});
  // Without this, a tween left from an earlier showing could still end and burst the new chest too
  // early.
  fall.kill();
  punch.kill();
  engine::Handle<CreaturesChest> self(this);
  fall = engine::tweens::move_local_y(t, landingHeight, FallSeconds)
             .with_ease(engine::Ease::OutBounce)
             .on_complete([self] {
               if (self) self->Landed();
             });
  if (collider) collider->set_enabled(true);
}

void CreaturesChest::Landed() {
  SetSprite(1);
  engine::Handle<CreaturesChest> self(this);
  punch = engine::tweens::punch_scale(*transform(), {PunchAmount, PunchAmount, PunchAmount}, PunchSeconds, 5, 0.2f)
              .on_complete([self] {
                if (self) self->Burst();
              });
}

void CreaturesChest::Burst() {
  // Too late to lock the screen now.
  StopWaitingForPopups();
  SoundController::Play2D(openStoreBoxSound.Name);
  ChestOpenedEvent.invoke(creatureCount);
  blocking = false;
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(false, true);
}

// Works once per showing: it stops listening at the first change, and a chest already hidden locks
// nothing.
void CreaturesChest::BlockScreen() {
  StopWaitingForPopups();
  if (!IsOut()) return;
  blocking = true;
  if (IMainScreen* gui = IMainScreen::Instance()) gui->SetBlockOfMainCanvas(true, false);
}

void CreaturesChest::StopWaitingForPopups() {
  if (!waitingForPopups) return;
  waitingForPopups = false;
  if (IPopupController* popups = PopupSystem::Instance())
    popups->OnAmountActivePopupsChangingEvent().remove_all_of(this);
}

// Killing the tweens before their end means no burst, so ChestOpenedEvent doesn't fire for a chest
// hidden early.
void CreaturesChest::Hide() {
  fall.kill();
  punch.kill();
  if (collider) collider->set_enabled(false);
  game_object()->set_active(false);
}

void CreaturesChest::SetSprite(std::size_t index) {
  // An index without a picture leaves the current sprite in place.
  if (renderer && index < chestSprites.size()) renderer->set_sprite(chestSprites[index]);
}

// The popup listener captures a raw `this`, so it must not outlive the chest.
void CreaturesChest::on_destroy() { StopWaitingForPopups(); }
