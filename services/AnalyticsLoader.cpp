/*
 * Sets ready when the player-data event fires, and drops the listener, which captures this, on
 * destruction.
 */
#include "services/AnalyticsLoader.h"

#include "core/PlayerData.h"

void AnalyticsLoader::awake() {
  subscribed = true;
  PlayerData::PlayerDataInitedEvent().add(this, [this] { ready = true; });
}

void AnalyticsLoader::on_destroy() {
  if (subscribed) PlayerData::PlayerDataInitedEvent().remove_owner(this);
}
