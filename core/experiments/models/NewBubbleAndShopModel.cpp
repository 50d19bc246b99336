/*
 * Empties both wiki lists on each attempt until a version is known.
 */
#include "core/experiments/models/NewBubbleAndShopModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void NewBubbleAndShopModel::Initialize() {
  // Must precede the clearing, or every run would wipe the lists.
  if (SettingsVersion != SettingsVersionGuard::NoVersion) return;
  HasSeenWikiEntry.clear();
  HasSeenWikiEntryRace.clear();
  SettingsVersionGuard::ReadUntilVersion(SettingsVersion, remoteSettingsUpdates, [this] { Initialize(); });
}
