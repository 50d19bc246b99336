/*
 * Polls an asynchronous load once a frame, passes the result on through OnFinishLoadingEvent and
 * then destroys its own object after a short delay.
 */
#include "core/sound/SoundsListLoader.h"

#include "core/sound/SoundsList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"

void SoundsListLoader::StartLoading() { start_routine(Loading()); }

engine::Routine SoundsListLoader::Loading() {
  // Puts the event at least a frame after StartLoading, never inside that call.
  co_await engine::NextFrame{};
  auto request = engine::Resources::load_async<SoundsList>(SoundsList::AssetPath);
  while (!request->is_done()) co_await engine::NextFrame{};
  OnFinishLoadingEvent.invoke(request->asset());
  engine::Object::destroy(game_object(), 0.2f);
}
