#include "core/save/AutoSaver.h"

#include "core/PlayerData.h"
#include "core/resources/ResourcesManager.h"
#include "core/save/SaveWriter.h"

void AutoSaver::start() { start_routine(AutoSave()); }

engine::Routine AutoSaver::AutoSave() {
  while (true) {
    co_await engine::WaitForSecondsRealtime{Interval};
    while (ResourcesManager::IsSomethingLoading()) co_await engine::NextFrame{};
    {
      // The frame need not wait for the disk; the saves at pause and quit do.
      SaveWriter::InBackground background;
      PlayerData::Save(false);
    }
    ++saves;
  }
}
