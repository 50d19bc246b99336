/*
 * Copies one world's statistics into the shared user-property dictionary under prefixed keys. The
 * data comes from the world's EventDataWrapper through its statistics getter, and the same getters
 * serve both the season values and the lifetime ones. The call adds nothing when the wrapper or
 * its getter is missing.
 */
#include "events/world/EventAnalytics.h"

#include <stdexcept>
#include <string>

#include "events/framework/GameEventSystem.h"
#include "events/world/EventDataWrapper.h"

void EventAnalytics::AddGameEventParamentrsToAnalytics(UserProperties& dic) {
  // Asked for each time: a reloaded event save brings new wrappers.
  auto* wrapper = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(traits->Type);
  IEventStatiscticGetter* data = wrapper ? wrapper->GetStatiscticDataGetter() : nullptr;
  if (!data) return;
  const std::string prefix = traits->AnalyticsPrefix;
  // Generic, so each value reaches the dictionary with the type its getter returns. With the
  // prefix "dw_event_", the name "progress" becomes "dw_event_progress".
  auto add = [&](const char* name, const auto& value) {
    const std::string key = prefix + name;
    // Checked before the write, so an existing value is not overwritten. Properties added before
    // the throw stay in the dictionary.
    if (dic.contains(key)) throw std::logic_error("An item with the same key has already been added: " + key);
    dic[key] = value;
  };
  // The argument false asks for the running season's value.
  add("progress", data->GetDwEventProgress(false));
  add("open_count", data->GetDwEventOpenCount(false));
  add("click_count", data->GetDwEventClickCount(false));
  add("ad_interstitial_watched", data->GetDwEventAdInterstitialWatched(false));
  add("ad_reward_watched", data->GetDwEventAdRewardWatched(false));
  add("share_count", data->GetDwEventShareCount(false));
  add("first_in_session_count", data->GetDwEventFirstInSessionCount(false));
  add("first_creature_count", data->GetDwEventFirstCreatureCount(false));
  add("time_after_complete", data->GetDwEventTimeAfterComplete(false));
  add("session_count", data->GetDwEventSessionCount(false));
  add("restart_count", data->GetDwEventRestartCount(false));
  add("spent_diamonds", data->GetDwSpentDiamonds(false));
  // The argument true asks for the total over all seasons. Progress and time after completion have
  // no such counterpart.
  add("open_count_all_seasons", data->GetDwEventOpenCount(true));
  add("click_count_all_seasons", data->GetDwEventClickCount(true));
  add("ad_interstitial_watched_all_seasons", data->GetDwEventAdInterstitialWatched(true));
  add("ad_reward_watched_all_seasons", data->GetDwEventAdRewardWatched(true));
  add("share_count_all_seasons", data->GetDwEventShareCount(true));
  add("first_in_session_count_all_seasons", data->GetDwEventFirstInSessionCount(true));
  add("first_creature_count_all_seasons", data->GetDwEventFirstCreatureCount(true));
  add("session_count_all_seasons", data->GetDwEventSessionCount(true));
  add("restart_count_all_seasons", data->GetDwEventRestartCount(true));
  add("spent_diamonds_all_seasons", data->GetDwSpentDiamonds(true));
}
