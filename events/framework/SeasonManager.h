#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/web/WWWLoaderResult.h"
#include "events/framework/ISeasonManager.h"

// Downloads and reads one world's schedule file.
class SeasonManager : public ISeasonManager, public std::enable_shared_from_this<SeasonManager> {
 public:
  static constexpr float TimeoutSeconds = 10;

  explicit SeasonManager(TypeGameEvent type) : typeGameEvent(type) {}

  bool IsInited() const override { return isInited; }
  // Nothing once inited; otherwise one download, without retry.
  void Init(const std::string& link) override;
  const SeasonInfo* GetActualSeason() const override;
  const SeasonInfo* GetSeason(int id) const override;
  const SeasonInfo* GetCorrectLeaderboard() const override;

  TypeGameEvent GetTypeGameEvent() const { return typeGameEvent; }
  const std::vector<SeasonInfo>& GetSeasons() const { return seasons; }
  // What the download brought: a failure changes nothing; either way the manager reports.
  void OnLoaded(const WWWLoaderResult& result);

 private:
  TypeGameEvent typeGameEvent;
  std::vector<SeasonInfo> seasons;
  bool isInited = false;
};
