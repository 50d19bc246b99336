#include "core/save/AutoSaver.h"

#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"

void AutoSaver::start() { start_routine(AutoSave()); }

engine::Routine AutoSaver::AutoSave() {
  while (true) {
    co_await engine::WaitForSecondsRealtime{Interval};
    while (ResourcesManager::IsSomethingLoading()) co_await engine::NextFrame{};
    PlayerData::Save(false);
    ++saves;
  }
}
