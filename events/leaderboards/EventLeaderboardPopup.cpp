/*
 * Opens one world's season board as a popup and puts the running score into the player's row. Open
 * registers the template on first use, asks the popup system for the popup, then hands over the
 * world and the data. The rows come from the builder in LeaderboardsPopup, so both boards lay them
 * out alike.
 */
#include "events/leaderboards/EventLeaderboardPopup.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/leaderboards/LeaderboardsPopup.h"
#include "kit/popups/PopupSystem.h"

void EventLeaderboardPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventLeaderboardPopup>(
      TemplatePath, Window, [](EventLeaderboardPopup& popup, engine::RectTransform& window) {
        Build(popup, window, "leaderboardEventTab", &LeaderboardsPopup::BuildRowView);
      });
}

EventLeaderboardPopup* EventLeaderboardPopup::Open(TypeGameEvent world, std::shared_ptr<ILeaderboardData> data) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<EventLeaderboardPopup>();
  if (!popup) return nullptr;
  // Set before the data goes in, since PrepareOwnRow chooses its score by it.
  popup->type = world;
  popup->SetLeaderboardData(std::move(data));
  return popup;
}

void EventLeaderboardPopup::PrepareOwnRow(LeaderboardItem& own) {
  const WorldTraits* traits = WorldRows::Of(type);
  const TypeGameEvent world = traits && traits->BoardShowsCurrentEventScore ? GameEventSystem::GetCurrentEvent() : type;
  BaseGameEventDataWrapper* data = GameEventSystem::GetGameEventData(world);
  if (!data) return;
  try {
    // Cut toward zero, so 12.9 becomes 12; if GetScoreInfo throws, nothing has been assigned yet.
    own.Score = static_cast<int64_t>(std::trunc(data->GetScoreInfo()));
  } catch (const std::logic_error& error) {
    engine::Log::error(std::string("Leaderboard: the player's row keeps its loaded score: ") + error.what());
  }
}
