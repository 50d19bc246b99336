/*
 * Plays a clip on the AudioSource of its own object and frees the slot when a delayed call comes
 * due, not when the clip ends. Init must run before Play, or there is no source to sound. The
 * timer and HardStop both end in StopPlay, which raises the stopped event.
 */
#include "core/sound/Sound3DItem.h"

#include "core/settings/MusicAndSoundSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void Sound3DItem::Init() {
  source = engine::Handle<engine::AudioSource>(game_object()->get_component<engine::AudioSource>());
}

void Sound3DItem::Play(std::shared_ptr<const engine::AudioClip> clip, float playTime) {
  if (engine::AudioSource* s = source.get()) {
    s->set_clip(std::move(clip));
    s->set_volume(MusicAndSoundSettings::SoundVolume());
    s->play();
  }
  // Set even without a source, so the timer and the stopped event come all the same.
  isPlaying = true;
  engine::Handle<Sound3DItem> self(this);
  tweenPlay = engine::tweens::delayed_call(playTime, [self] {
                if (self) self->StopPlay();
              }).alive_while([self] { return bool(self); });
}

void Sound3DItem::StopPlay() {
  if (engine::AudioSource* s = source.get()) s->stop();
  tweenPlay = engine::Tween();
  isPlaying = false;
  // The slot already counts as free when handlers run; clearing them keeps this play's handlers
  // out of the next stop.
  PlaySoundIsStoppedEvent.invoke(transform());
  PlaySoundIsStoppedEvent.clear();
}

void Sound3DItem::HardStop() {
  // Without this the old timer could still fire and cut off the slot's next sound.
  if (tweenPlay.is_active()) tweenPlay.kill();
  StopPlay();
}

void Sound3DItem::SetVolume(float /*value*/) {
  if (engine::AudioSource* s = source.get()) s->set_volume(MusicAndSoundSettings::SoundVolume());
}
