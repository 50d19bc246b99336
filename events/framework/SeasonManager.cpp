/*
 * Loads one world's schedule and picks from it the season that counts now. Init starts the
 * download, OnLoaded stores the parsed lines and raises the event, and the getters read the stored
 * list, so they return null until a download has succeeded.
 */
#include "events/framework/SeasonManager.h"

#include "core/web/WWWLoader.h"
#include "engine/core/Log.h"
#include "events/framework/SeasonScheduleParser.h"

void SeasonManager::Init(const std::string& link) {
  if (isInited) return;
  // Held weakly, so a download that outlives its manager is dropped; this needs the manager to be
  // owned by a shared_ptr.
  std::weak_ptr<SeasonManager> self = weak_from_this();
  const std::string name = std::string("season schedule of ") + TypeGameEventName(typeGameEvent);
  WWWLoader::Load(
      link, TimeoutSeconds,
      [self](const WWWLoaderResult& result) {
        if (auto manager = self.lock()) manager->OnLoaded(result);
      },
      link.starts_with("http") ? name : std::string());
}

void SeasonManager::OnLoaded(const WWWLoaderResult& result) {
  if (result.Status == WWWLoaderResultStatus::Success && !isInited) {
    for (SeasonInfo& season : SeasonScheduleParser::Parse(result.Result, TypeGameEventName(typeGameEvent)))
      seasons.push_back(std::move(season));
    isInited = true;
  } else if (result.Status != WWWLoaderResultStatus::Success) {
    engine::Log::warningf("Season schedule of {} could not be downloaded", TypeGameEventName(typeGameEvent));
  }
  OnSeasonManagerInitedEvent.invoke(typeGameEvent);
}

const SeasonInfo* SeasonManager::GetActualSeason() const {
  if (seasons.empty()) return nullptr;
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    if (!seasons[i].IsDated()) return i == 0 ? &seasons[0] : &seasons[i - 1];
  }
  return &seasons.back();
}

const SeasonInfo* SeasonManager::GetSeason(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= seasons.size()) return nullptr;
  return &seasons[static_cast<std::size_t>(id)];
}

const SeasonInfo* SeasonManager::GetCorrectLeaderboard() const {
  const SeasonInfo* actual = GetActualSeason();
  if (!actual) return nullptr;
  if (actual->WillBeStart()) {
    // Season 0 asks for id -1 and gets null, so the coming season itself is returned.
    if (const SeasonInfo* before = GetSeason(actual->Id - 1)) return before;
  }
  return actual;
}
